#pragma once

#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// One audio channel: one-shots that keep their distance, over one looping clip.
class AudioSourceCtrl : public Engine::Behaviour {
public:
    /// That of its object, added if there is none.
    Engine::AudioSource& Source();

    /// Drops the clip within MinInterval of the last one played, or of the application's start.
    void PlayOneShot(const std::shared_ptr<Engine::Sound>& clip);

    /// Does nothing for null or for the clip that it has already, even when stopped.
    void PlayAudioLoop(const std::shared_ptr<Engine::Sound>& clip);

    void Stop();

    float MinInterval = 0.5F;  ///< Real seconds.

    static void Describe(Core::TypeBuilder<AudioSourceCtrl>& type);

protected:
    void OnCreate() override { Source(); }

private:
    Core::Ref<Engine::AudioSource> source_;
    double lastShotTime_ = 0;
};

namespace AudioSourceEx {

/// Starts the clip unless the source is playing it already. Looping stays as it is.
void PlayClip(Engine::AudioSource& source, const std::shared_ptr<Engine::Sound>& clip);

}  // namespace AudioSourceEx
}  // namespace Vek::Stage
