/*
 * Holds a group's alpha and interactable switch and has the controls below take on their state
 * again when the switch, or the group itself, comes into or out of effect.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/canvas/canvas_system.h"
#include "platform/canvas/control.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    // The exchange stores the value and yields the old one, so an unchanged value restarts
    // nothing. While inactive it is only stored, and OnActivate applies it.
    if (std::exchange(interactable_, interactable) != interactable && IsActive()) RefreshControls();
}

void CanvasGroup::OnActivate() {
    CanvasSystem::InvalidateOrder();
    // An interactable group holds no control back, so its coming changes no control's look.
    if (!interactable_) RefreshControls();
}

void CanvasGroup::OnDeactivate() {
    CanvasSystem::InvalidateOrder();
    if (!interactable_) RefreshControls();
}

void CanvasGroup::RefreshControls() const {
    for (const Ref<Control>& control : GetComponentsInChildren<Control>()) control->ShowState();
}

void CanvasGroup::Describe(Core::TypeBuilder<CanvasGroup>& type) {
    type.Name("Engine.CanvasGroup").Base<Component>();
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable);
    type.Field("catchesPointer", &CanvasGroup::catchesPointer);
}
REGISTER_TYPE(CanvasGroup);

}  // namespace Engine
