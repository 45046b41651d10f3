#pragma once

#include <optional>

#include "foundation/components/dragging.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

/// Lets the player drag an object of a canvas and drop it on an IDropable. It follows the pointer in the plane z = 0,
/// and only where the canvas draws through a camera, which should be orthographic.
class DragableComponent : public Engine::Behaviour,
                          public Engine::BeginDragHandler,
                          public Engine::DragHandler,
                          public Engine::EndDragHandler {
public:
    bool IsDraging() const { return isDraging_; }

    void OnCreate() override;
    void OnFrame() override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Core::TypeBuilder<DragableComponent>& type);

    /// The latest event of the drag in progress, whichever object it drags.
    static std::optional<Engine::PointerEvent> currentEventData;

    Engine::Ref<Engine::SceneObject> owner;  ///< What the receiver is handed.
    Core::Event<> onBeginDrag;
    Core::Event<> onEndDrag;      ///< Raised before the receiver is called.
    bool active = true;           ///< While false no drag begins.
    bool resetPosOnDrop = false;  ///< Goes back to where it was when it was created.
    float speed = 20;             ///< See Dragging::Follow.

private:
    Engine::Vector3 curpos;
    bool isDraging_ = false;
    Engine::Vector3 orginPos;  ///< Local.
};
