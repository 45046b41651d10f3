/*
 * Turns pointer events into three animator states. Two flags, for the pointer being over the
 * object and being pressed, decide which state follows when one of them ends. While isPlayClip is
 * set the handlers return before touching either flag.
 */
#include "ui/widgets/button_animator.h"

#include "platform/assets/resources.h"

namespace {

constexpr std::string_view kNormal = "Normal";
constexpr std::string_view kHighlighted = "Highlighted";
constexpr std::string_view kPressed = "Pressed";

}  // namespace

void ButtonAnimator::OnCreate() {
    animator = GetComponent<Engine::Animator>();
    // Only an object without an animator gets the stock graph; one that has its own keeps the
    // graph set on it.
    if (!animator) {
        animator = Owner().AddComponent<Engine::Animator>();
        animator->SetGraph(Engine::Resources::Load<Engine::AnimatorGraph>("Animation/Button"));
    }
    button = GetComponent<Engine::Button>();
}

void ButtonAnimator::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    if (isPlayClip) return;
    isEnter = true;
    Play(kHighlighted);
}

void ButtonAnimator::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    if (isPlayClip) return;
    isEnter = false;
    // Leaving while pressed keeps the pressed pose. OnPointerUp then finds isEnter false and goes
    // to Normal.
    if (!isPressed) Play(kNormal);
}

void ButtonAnimator::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (isPlayClip) return;
    isPressed = true;
    Play(kPressed);
}

void ButtonAnimator::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    if (isPlayClip) return;
    isPressed = false;
    Play(isEnter ? kHighlighted : kNormal);
}

void ButtonAnimator::Play(std::string_view state) const {
    animator->Play(state);
}

void ButtonAnimator::Describe(Core::TypeBuilder<ButtonAnimator>& type) {
    type.Name("ButtonAnimator").Base<Behaviour>();
    type.Field("isPlayClip", &ButtonAnimator::isPlayClip);
}
REGISTER_TYPE(ButtonAnimator);
