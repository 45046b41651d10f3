/*
 * Stores a group's alpha and lock flag and passes changes on: coming or going invalidates the
 * canvas order, and a change in what the group locks makes the controls below show their state
 * again.
 */
#include "platform/canvas/ui_group.h"

#include "platform/canvas/canvas_system.h"
#include "platform/canvas/control.h"

namespace Engine {

void UiGroup::SetAlpha(float alpha) {
    alpha_ = ClampUnit(alpha);
}

void UiGroup::SetInteractable(bool interactable) {
    // The value is stored before the refresh, and also while the group is inactive, in which case
    // OnActivate catches up.
    if (std::exchange(interactable_, interactable) != interactable && IsActive()) RefreshControls();
}

void UiGroup::OnActivate() {
    CanvasSystem::InvalidateOrder();
    // An interactable group locks nothing, so its arrival leaves the controls as they are.
    if (!interactable_) RefreshControls();
}

void UiGroup::OnDeactivate() {
    CanvasSystem::InvalidateOrder();
    if (!interactable_) RefreshControls();
}

void UiGroup::RefreshControls() const {
    for (const Ref<Control>& control : GetComponentsInChildren<Control>()) control->ShowState();
}

void UiGroup::Describe(Core::TypeBuilder<UiGroup>& type) {
    type.Name("Engine.UiGroup").Base<Component>();
    type.Property("alpha", &UiGroup::Alpha, &UiGroup::SetAlpha);
    type.Property("interactable", &UiGroup::IsInteractable, &UiGroup::SetInteractable);
    type.Field("catchesPointer", &UiGroup::catchesPointer);
}
REGISTER_TYPE(UiGroup);

}  // namespace Engine
