#include "vek/stage/audio_source_ctrl.h"

#include "platform/scene/time.h"

namespace Vek::Stage {

using namespace Engine;

AudioSource& AudioSourceCtrl::Source() {
    if (!source_) source_ = Owner().GetOrAddComponent<AudioSource>();
    return *source_;
}

void AudioSourceCtrl::PlayOneShot(const std::shared_ptr<Sound>& clip) {
    if (static_cast<float>(Time::RealNow() - lastShotTime_) < MinInterval) return;
    Source().PlayOneShot(clip);
    lastShotTime_ = Time::RealNow();
}

void AudioSourceCtrl::PlayAudioLoop(const std::shared_ptr<Sound>& clip) {
    if (!clip || clip == Source().sound) return;
    Source().loop = true;
    AudioSourceEx::PlayClip(Source(), clip);
}

void AudioSourceCtrl::Stop() {
    Source().Stop();
}

void AudioSourceCtrl::Describe(Core::TypeBuilder<AudioSourceCtrl>& type) {
    type.Name("Vek.Stage.AudioSourceCtrl").Base<Behaviour>();
    type.Field("MinInterval", &AudioSourceCtrl::MinInterval);
    type.Method("PlayOneShot", &AudioSourceCtrl::PlayOneShot, {"clip"});
    type.Method("PlayAudioLoop", &AudioSourceCtrl::PlayAudioLoop, {"clip"});
    type.Method("Stop", &AudioSourceCtrl::Stop);
}
REGISTER_TYPE(AudioSourceCtrl);

void AudioSourceEx::PlayClip(AudioSource& source, const std::shared_ptr<Sound>& clip) {
    if (source.IsPlaying() && source.sound == clip) return;
    source.sound = clip;
    source.Play();
}

}  // namespace Vek::Stage
