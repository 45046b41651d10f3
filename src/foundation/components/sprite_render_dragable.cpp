/*
 * Carries a sprite through a drag, from lifting it in the draw order to handing it to a receiver.
 * OnDrag merely records where the pointer is, while OnFrame does the moving, so the sprite follows
 * at its own speed. OnEndDrag restores the sorting before it raises onEndDrag and calls the
 * receiver, so both find the object in its normal draw order.
 */
#include "foundation/components/sprite_render_dragable.h"

#include "platform/canvas/ui_events.h"
#include "platform/render/camera.h"

using Engine::PointerEvent;
using Engine::SortingGroup;
using Engine::Vector3;
namespace Dragging = Tarn::Dragging;

namespace {

constexpr std::string_view kDragLayer = "drag";
constexpr int kDragOrder = 100;

Vector3 WorldPositionOf(const PointerEvent& event) {
    const Vector3 screen(event.position);
    // When the press hit has no camera, the screen position itself serves as the world position.
    return event.pressHit.camera ? event.pressHit.camera->ScreenToWorld(screen) : screen;
}

}  // namespace

void SpriteRenderDragable::OnFrame() {
    if (!isDraging_ || !active || !Dragging::IsSet(curpos)) return;
    // Only x and y follow the pointer; z is held at the depth where the drag began.
    curpos.z = startPos.z;
    Dragging::Follow(GetTransform(), curpos, speed);
}

void SpriteRenderDragable::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!active || isDraging_) return;
    BringToFront();
    startPos = GetTransform().Position();
    isDraging_ = true;
    onBeginDrag.Raise();
}

void SpriteRenderDragable::OnDrag(const PointerEvent& event) {
    if (active) curpos = WorldPositionOf(event);
}

void SpriteRenderDragable::OnEndDrag(const PointerEvent& event) {
    if (!active || !isDraging_) return;
    curpos = WorldPositionOf(event);
    isDraging_ = false;
    RestoreSorting();
    onEndDrag.Raise();
    const auto receiver = Dragging::FindReceiver(Engine::UiEvents::HitsAt(event.position), Owner());
    if (receiver) receiver->OnDrop(Owner(), event);
}

// `formerOrder_` tells RestoreSorting which case it faces: filled, the group was there before and
// gets its old values back; empty, the drag added the group, which must go again.
void SpriteRenderDragable::BringToFront() {
    const auto layer = Engine::SortingLayer::Named(kDragLayer);
    sg = GetComponent<SortingGroup>();
    if (sg) {
        formerOrder_ = {sg->sortingLayer, sg->sortingOrder};
    } else {
        formerOrder_.reset();
        sg = Owner().AddComponent<SortingGroup>();
    }
    sg->sortingLayer = layer;
    sg->sortingOrder = kDragOrder;
}

void SpriteRenderDragable::RestoreSorting() {
    if (!formerOrder_) {
        // At once: another drag may begin in this same frame, and must not take the group for the object's own.
        Engine::DestroyNow(sg);
    } else if (sg) {
        sg->sortingLayer = formerOrder_->layer;
        sg->sortingOrder = formerOrder_->order;
    }
}

void SpriteRenderDragable::Describe(Core::TypeBuilder<SpriteRenderDragable>& type) {
    using Self = SpriteRenderDragable;
    type.Name("SpriteRenderDragable").Base<Behaviour>();
    type.Field("active", &Self::active).Field("speed", &Self::speed).Property("IsDraging", &Self::IsDraging);
}
REGISTER_TYPE(SpriteRenderDragable);
