#pragma once

#include <span>

#include "platform/canvas/ui_event.h"

/// A component with this interface receives what a DragableComponent or a SpriteRenderDragable drops on its object.
class IDropable {
public:
    virtual ~IDropable() = default;

    /// The drag components ignore the result.
    virtual bool OnDrop(const Engine::Ref<Engine::SceneObject>& dropped, const Engine::PointerEvent& event) = 0;
};

/// What the two drag components share.
namespace Tarn::Dragging {

/// The receiver on the first of the objects hit that has one, `dragged` aside; unset when there is none.
Engine::Ref<IDropable> FindReceiver(std::span<const Engine::PointerHit> hits, const Engine::SceneObject& dragged);

/// Whether a position to follow has been set. The origin stands for none.
bool IsSet(Engine::Vector3 goal);

/// One frame's move toward `goal`, making up `speed` times the gap per scaled second.
void Follow(Engine::Transform& transform, Engine::Vector3 goal, float speed);

}  // namespace Tarn::Dragging
