#pragma once

#include <optional>

#include "foundation/components/dragging.h"
#include "platform/core/event.h"
#include "platform/render/sorting.h"
#include "platform/scene/behaviour.h"

/// Lets the player drag a sprite at its own depth and drop it on an IDropable. Meanwhile it is drawn on the sorting
/// layer "drag". The camera needs a SpriteRaycaster, and should be orthographic.
class SpriteRenderDragable : public Engine::Behaviour,
                             public Engine::BeginDragHandler,
                             public Engine::DragHandler,
                             public Engine::EndDragHandler {
public:
    bool IsDraging() const { return isDraging_; }

    void OnFrame() override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Core::TypeBuilder<SpriteRenderDragable>& type);

    Core::Event<> onBeginDrag;
    Core::Event<> onEndDrag;  ///< Raised before the receiver is looked for.
    bool active = true;       ///< While false it ignores the pointer, even in the middle of a drag.
    float speed = 20;         ///< See Dragging::Follow.

private:
    void BringToFront();
    void RestoreSorting();

    Engine::Vector3 curpos;
    Engine::Vector3 startPos;
    Engine::Ref<Engine::SortingGroup> sg;
    std::optional<Engine::DrawOrder> formerOrder_;  ///< That of `sg`, unless the drag added it.
    bool isDraging_ = false;
};
