/*
 * Swaps the rectangle's values for others when the screen becomes taller than wide, and puts the
 * old ones back when it no longer is. Activation and every change of screen size lead through
 * FollowScreen to SetPortrait, which saves or restores, and Apply writes the result. Deactivation
 * restores too.
 */
#include "platform/canvas/portrait_placement.h"

#include "platform/canvas/canvas_system.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace Engine {

void PortraitPlacement::OnActivate() {
    Loop::Service<CanvasSystem>().onScreenResized.Add(this, &PortraitPlacement::FollowScreen);
    FollowScreen();
}

void PortraitPlacement::OnDeactivate() {
    Loop::Service<CanvasSystem>().onScreenResized.Remove(this, &PortraitPlacement::FollowScreen);
    SetPortrait(false);
}

void PortraitPlacement::FollowScreen() {
    // A square screen counts as landscape.
    SetPortrait(Screen::Height() > Screen::Width());
}

void PortraitPlacement::SetPortrait(bool portrait) {
    // The saved placement doubles as the flag for portrait. Resizing from one portrait size to
    // another stops here, or the portrait values would be saved over the landscape ones.
    if (portrait == landscape_.has_value()) return;
    if (!portrait) {
        Apply(*std::exchange(landscape_, std::nullopt));
        return;
    }
    const UiRect& rect = GetUiRect();
    landscape_ = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.Offset(), rect.ExtraSize()};
    Apply({anchorMin.value_or(rect.AnchorMin()), anchorMax.value_or(rect.AnchorMax()), pivot.value_or(rect.Pivot()),
           offset.value_or(rect.Offset()), size.value_or(rect.ExtraSize())});
}

void PortraitPlacement::Apply(const Placement& placement) const {
    UiRect& rect = GetUiRect();
    // The optional fields decide what is written, on the way back as well, so changes made
    // elsewhere to the other values survive a turn of the screen.
    if (anchorMin) rect.SetAnchorMin(placement.anchorMin);
    if (anchorMax) rect.SetAnchorMax(placement.anchorMax);
    if (pivot) rect.SetPivot(placement.pivot);
    if (offset) rect.SetOffset(placement.offset);
    if (size) rect.SetExtraSize(placement.size);
}

void PortraitPlacement::Describe(Core::TypeBuilder<PortraitPlacement>& type) {
    type.Name("Engine.PortraitPlacement").Base<Component>();
    type.Field("anchorMin", &PortraitPlacement::anchorMin).Field("anchorMax", &PortraitPlacement::anchorMax);
    type.Field("pivot", &PortraitPlacement::pivot).Field("offset", &PortraitPlacement::offset);
    type.Field("size", &PortraitPlacement::size);
    type.WriteOnlyProperty<Vector2>("anchor", [](PortraitPlacement& placement, Vector2 anchor) {
        placement.anchorMin = placement.anchorMax = anchor;
    });
}
REGISTER_TYPE(PortraitPlacement);

}  // namespace Engine
