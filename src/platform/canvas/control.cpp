/*
 * Derives a control's state from its own switch, the groups above it and two pointer counts, and
 * shows it as a tint on a graphic. Events and setters change the inputs and then call ShowState,
 * which fades, or ShowStateAtOnce, which jumps. Neither stores the state; it is worked out anew
 * each time.
 */
#include "platform/canvas/control.h"

#include <algorithm>

#include "platform/canvas/ui_group.h"
#include "platform/scene/time.h"

namespace Engine {

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

bool Control::IsUsable() const {
    if (!interactable_ || !IsActive()) return false;
    // Starts at the control's own object and goes up to the top, as one group that is not
    // interactable is enough.
    for (const Transform* at = &GetTransform(); at; at = at->Parent().Get()) {
        const Ref<UiGroup> group = at->GetComponent<UiGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::SetColors(const StateColors& colors) {
    colors_ = colors;
    ShowStateAtOnce();
}

void Control::OnActivate() {
    ShowStateAtOnce();
}

void Control::OnDeactivate() {
    // The counts start afresh, so a control that is switched on again does not still look pressed.
    pointersOver_ = pointersDown_ = 0;
    fade_.Stop();
    if (const Ref<Graphic> graphic = Target()) graphic->SetTint(Color::White());
}

void Control::OnHierarchyChanged(Transform& /*moved*/, bool /*keptWorldPlacement*/) {
    // The control may now be under other groups, which can change whether it is usable.
    ShowState();
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    Count(pointersOver_, 1);
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    Count(pointersOver_, -1);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    Count(pointersDown_, 1);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    Count(pointersDown_, -1);
}

void Control::Count(int& pointers, int change) {
    // An exit or release may arrive after the counts were reset. Were the count to reach -1, the
    // next enter would only bring it to 0 and show no highlight.
    pointers = std::max(0, pointers + change);
    ShowState();
}

Ref<Graphic> Control::Target() const {
    return tintedGraphic ? tintedGraphic : GetComponent<Graphic>();
}

Color Control::StateColor() const {
    // Disabled outranks pressed, and pressed outranks highlighted.
    if (!IsUsable()) return colors_.disabled;
    if (pointersDown_ > 0) return colors_.pressed;
    return pointersOver_ > 0 ? colors_.highlighted : colors_.normal;
}

void Control::ShowState() {
    if (!IsActive() || !Owner().IsActive()) return;
    // Stopped first so that two fades never pull at one tint. The new one starts from the tint
    // reached so far, without a jump.
    fade_.Stop();
    const Ref<Graphic> graphic = Target();
    if (graphic && graphic->Tint() != StateColor()) fade_ = StartRoutine(Fade(graphic, StateColor()));
}

void Control::ShowStateAtOnce() {
    if (!IsActive()) return;
    fade_.Stop();
    if (const Ref<Graphic> graphic = Target()) graphic->SetTint(StateColor());
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine Control::Fade(Ref<Graphic> graphic, Color to) {
    const Color from = graphic->Tint();
    // With a fade time of 0.08 and frames of 0.03, the steps are 0.375 and 0.75, then the loop
    // ends. A fade time of 0 skips it, and with it the division. The graphic is tested again after
    // each wait, as it may be gone by then.
    for (float time = Time::RealDelta(); graphic && time < colors_.fadeTime; time += Time::RealDelta()) {
        graphic->SetTint(Lerp(from, to, time / colors_.fadeTime));
        co_await NextFrame();
    }
    if (graphic) graphic->SetTint(to);
}

void StateColors::Describe(Core::TypeBuilder<StateColors>& type) {
    type.Name("Engine.StateColors").ValueType();
    type.Field("normal", &StateColors::normal).Field("highlighted", &StateColors::highlighted);
    type.Field("pressed", &StateColors::pressed).Field("disabled", &StateColors::disabled);
    type.Field("fadeTime", &StateColors::fadeTime);
}

void Control::Describe(Core::TypeBuilder<Control>& type) {
    type.Name("Engine.Control").Base<Behaviour>();
    type.Property("interactable", &Control::IsInteractable, &Control::SetInteractable);
    type.Property("colors", &Control::Colors, &Control::SetColors);
    type.Field("tintedGraphic", &Control::tintedGraphic);
}

}  // namespace Engine
