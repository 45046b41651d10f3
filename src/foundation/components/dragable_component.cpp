/*
 * Drag events set a goal position, and OnFrame moves the object toward it, so the motion goes on
 * between events. OnBeginDrag sets the flag that OnFrame and OnEndDrag test; OnEndDrag clears it
 * and hands `owner` to the receiver under the pointer.
 */
#include "foundation/components/dragable_component.h"

#include "platform/canvas/ui_events.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

using Engine::PointerEvent;
using Engine::Vector3;
namespace Dragging = Tarn::Dragging;

std::optional<PointerEvent> DragableComponent::currentEventData;

void DragableComponent::OnCreate() {
    orginPos = GetTransform().LocalPosition();
}

void DragableComponent::OnFrame() {
    if (isDraging_ && Dragging::IsSet(curpos)) Dragging::Follow(GetTransform(), curpos, speed);
}

void DragableComponent::OnBeginDrag(const PointerEvent& event) {
    if (!active || isDraging_) return;
    isDraging_ = true;
    onBeginDrag.Raise();
    currentEventData = event;
}

void DragableComponent::OnDrag(const PointerEvent& event) {
    currentEventData = event;
    try {
        curpos = Vector3(event.pressHit.camera->ScreenToWorld(Vector3(event.position)).XY());
    } catch (const Core::Exception&) {
        // After a failed conversion curpos keeps its last value, so the object goes on toward the
        // previous goal.
        Core::Log::Info(Core::ErrorText(std::current_exception()));
    }
}

void DragableComponent::OnEndDrag(const PointerEvent& event) {
    // A drag that OnBeginDrag refused ends here, with no event raised and nothing dropped.
    if (!isDraging_) return;
    if (resetPosOnDrop) GetTransform().SetLocalPosition(orginPos);
    isDraging_ = false;
    // The hits are taken before onEndDrag is raised, so a handler that moves objects does not
    // change the list.
    const std::vector<Engine::PointerHit> hits = Engine::UiEvents::HitsAt(event.position);
    onEndDrag.Raise();
    if (const auto receiver = Dragging::FindReceiver(hits, Owner())) receiver->OnDrop(owner, event);
    // Cleared last, so that the receiver can still read it during OnDrop.
    currentEventData.reset();
}

void DragableComponent::Describe(Core::TypeBuilder<DragableComponent>& type) {
    using Self = DragableComponent;
    type.Name("DragableComponent").Base<Behaviour>();
    type.Field("owner", &Self::owner).Field("active", &Self::active);
    type.Field("resetPosOnDrop", &Self::resetPosOnDrop).Field("speed", &Self::speed);
    type.Property("IsDraging", &Self::IsDraging);
}
REGISTER_TYPE(DragableComponent);
