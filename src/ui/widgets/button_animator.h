#pragma once

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/canvas/button.h"

/// Plays the states "Normal", "Highlighted" and "Pressed" of its object's Animator as the pointer comes and goes, each
/// from its start. An object without one gets an animator with the graph "Animation/Button", in scaled time like any
/// other. The poses of that graph hold still, so they show at once, also while the time scale is 0.
class ButtonAnimator : public Engine::Behaviour,
                       public Engine::PointerEnterHandler,
                       public Engine::PointerExitHandler,
                       public Engine::PointerDownHandler,
                       public Engine::PointerUpHandler {
public:
    void OnCreate() override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    static void Describe(Core::TypeBuilder<ButtonAnimator>& type);

    Core::Ref<Engine::Animator> animator;
    Core::Ref<Engine::Button> button;  ///< Its object's, if that has one.
    bool isPlayClip = false;           ///< While set, the pointer is ignored, so that something else can play.

private:
    void Play(std::string_view state) const;

    bool isPressed = false;
    bool isEnter = false;
};
