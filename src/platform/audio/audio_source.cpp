/*
 * Turns a source's settings into voices for the Mixer, which does the playing. Play and
 * PlayOneShot both go through Start, which draws the random volume and pitch for that one start.
 * Loudness is asked again on each mixer update, so volume and distance keep acting on sounds that
 * already play. hasPlayed_ is set by the first start and never cleared, so a source that never
 * played leaves the mixer alone when it is stopped, queried or deactivated.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/render/camera.h"

namespace Engine {
namespace {

// The rate has to stay above 0: at 0 a voice would never reach its end, and below it would run
// back past the first sample.
constexpr float kLowestPitch = 1.0F / 16;
constexpr float kHighestPitch = 16;

/// Into 0 to 1; what is not a number counts as 0.
float Share(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

}  // namespace

void AudioSource::Play() {
    if (hasPlayed_) Mixer::Get().Stop(*this, false);
    Start(sound, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<Sound>& shot) {
    Start(shot, true);
}

void AudioSource::Start(const std::shared_ptr<Sound>& played, bool oneShot) {
    if (!played || !IsActive()) return;
    Mixer& mixer = Mixer::Get();
    const float level = Share(1 - mixer.variation_.Range(0.0F, volumeVariation));
    // With a pitch of 1 and a variation of 0.1 the rate lands between 0.9 and 1.1. A rate that is
    // not a number becomes kLowestPitch, because std::max keeps its first argument when the
    // comparison fails.
    const float rate = pitch * (1 + mixer.variation_.Range(-pitchVariation, pitchVariation));
    mixer.Start(
        {played, this, level, std::min(kHighestPitch, std::max(kLowestPitch, rate)), oneShot, loop && !oneShot});
    hasPlayed_ = true;
}

void AudioSource::Stop() {
    if (hasPlayed_) Mixer::Get().Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return hasPlayed_ && Mixer::Get().IsPlaying(*this);
}

float AudioSource::Loudness() const {
    const Ref<Camera> listener = range > 0 ? Camera::Main() : nullptr;
    if (!listener) return Share(volume);
    // Squared below, so at half the range a quarter of the volume is left.
    const float nearness = Share(1 - Distance(listener->GetTransform().Position(), GetTransform().Position()) / range);
    return Share(volume) * nearness * nearness;
}

void AudioSource::OnActivate() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivate() {
    if (hasPlayed_) Mixer::Get().Stop(*this, false);
}

void AudioSource::Describe(Core::TypeBuilder<AudioSource>& type) {
    type.Name("Engine.AudioSource").Base<Component>();
    type.Field("sound", &AudioSource::sound).Field("loop", &AudioSource::loop);
    type.Field("playOnActivate", &AudioSource::playOnActivate);
    type.Field("volume", &AudioSource::volume).Field("volumeVariation", &AudioSource::volumeVariation);
    type.Field("pitch", &AudioSource::pitch).Field("pitchVariation", &AudioSource::pitchVariation);
    type.Field("range", &AudioSource::range);
    type.Method("Play", &AudioSource::Play)
        .Method("PlayOver", &AudioSource::PlayOver)
        .Method("Stop", &AudioSource::Stop);
    type.Method("PlayOneShot", &AudioSource::PlayOneShot, {"sound"});
}
REGISTER_TYPE(AudioSource);

}  // namespace Engine
