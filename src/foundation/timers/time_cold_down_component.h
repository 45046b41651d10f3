#pragma once

#include "platform/canvas/text.h"
#include "platform/scene/behaviour.h"

/// Counts seconds down on a label, which is refreshed once a second and hidden at zero.
class TimeColdDownComponent : public Engine::Behaviour {
public:
    /// Also refreshes the label.
    void SetTime(float seconds);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<TimeColdDownComponent>& type);

    Engine::Ref<Engine::Text> text;
    float time = 0;  ///< Scaled seconds left; it goes on below zero.

private:
    void UpdateTime();
};
