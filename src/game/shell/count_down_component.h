#pragma once

#include "platform/audio/audio_source.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/bound_event.h"

/// Counts whole seconds down to "0" on a label while an image empties. Each number restarts the label's TweenPlayer and
/// plays the AudioSource of this object, where there are such.
class CountDownComponent : public Engine::Behaviour {
public:
    /// Starts counting, in place of a count that is running. It stops when the component is disabled.
    void StartCountDown(int second);

    Core::Ref<Engine::Image> image;  ///< In the mode Filled.
    Core::Ref<Engine::Text> text;
    int time = 5;           ///< Scaled seconds, for AutoStart.
    bool AutoStart = true;  ///< Whether each activation starts a count.
    Engine::BoundEvent<> OnEnd;

    static void Describe(Core::TypeBuilder<CountDownComponent>& type);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { StopAllRoutines(); }

private:
    Engine::Routine CountDown(int second);
    void ShowNumber(int count);

    Core::Ref<Engine::AudioSource> audioSource;
};
