#pragma once

#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"

/// A number and an event for scenes to bind to. It is up to them to raise the event.
class SliderController : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<SliderController>& type);

    float Value = 0;
    Engine::BoundEvent<float> onValueChanged;
};

/// A bar made of several filled images, which fill one after another. It follows `value` in the frame after a change,
/// so at 0 the images stay as the scene has them until the first.
class SliderGroup : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<SliderGroup>& type);

    float value = 0;  ///< From 0 to 1.
    std::vector<Core::Ref<Engine::Image>> Childs;

private:
    void UpdateView() const;

    float _value = 0;  ///< The one shown.
};

/// A rating. Each active button on or below its object is a star, which is lit while its first child is active.
/// A click lights as many stars as the clicked one's place among its siblings.
class StarGroups : public Engine::Behaviour {
public:
    /// The number of lit stars. Setting it lights as many as there are, and always raises `onValueChange`.
    int Value() const;
    void SetValue(int value);

    void OnCreate() override;

    static void Describe(Core::TypeBuilder<StarGroups>& type);

    Engine::BoundEvent<> onValueChange;

private:
    void OnClickStar(const Engine::Button& button);

    std::vector<Core::Ref<Engine::Button>> stars;
};
