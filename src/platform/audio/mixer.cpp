/*
 * Keeps the list of playing voices and mixes them, driven by one of two clocks. With a device
 * open, its thread calls Render through the feed; without one, Update turns the real time that has
 * passed into frames, and renders them into the recording or just skips them. In both cases Update
 * refreshes gains and removes finished voices. Render, MakeRoomFor and the methods of Voice take
 * no lock themselves, so their callers must hold mutex_ once a voice is in the list.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/loop.h"
#include "platform/scene/maths/scalar.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

// A multiple of kChannels, so that a block never splits a left and right pair.
constexpr std::size_t kBlockSamples = 512;

/// Leaves a sample alone up to three quarters of the range and bends the rest into it, so a pile-up does not crackle.
std::int16_t Limit(float sample) {
    constexpr float kKnee = 24576;
    constexpr float kHeadroom = 32767 - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // The bend sets out at the slope of the straight part, so there is no corner at the knee, and
    // it approaches 32767 without passing it: 32767 comes out near 28672, and 65534 near 31402.
    if (excess > 0) sample = std::copysign(kKnee + kHeadroom * excess / (excess + kHeadroom), sample);
    return static_cast<std::int16_t>(std::lrint(sample));
}

}  // namespace

void Mixer::Voice::Skip(double frames) {
    frame += frames * rate;
    // The overshoot is kept, so a loop stays in time: in a sound of 100 frames, 103 becomes 3. A
    // long skip may pass the end several times over.
    if (loop && IsOver()) frame = std::fmod(frame, static_cast<double>(sound->FrameCount()));
}

void Mixer::Voice::AddTo(std::span<float> mix) {
    const std::vector<std::int16_t>& samples = sound->Samples();
    for (std::size_t at = 0; at < mix.size() && !IsOver(); at += Sound::kChannels, Skip(1)) {
        const auto here = static_cast<std::size_t>(frame);
        // The last frame blends into the first one when looping, else into itself, so nothing is
        // read past the end.
        const std::size_t next = here + 1 < sound->FrameCount() ? here + 1 : loop ? 0 : here;
        const auto between = static_cast<float>(frame - static_cast<double>(here));
        for (std::size_t side = 0; side < Sound::kChannels; ++side) {
            mix[at + side] += gain * Extrapolate<float>(samples[here * Sound::kChannels + side],
                                                        samples[next * Sound::kChannels + side], between);
        }
    }
}

Mixer::Mixer() {
    Loop::Current().Schedule(Stage::Audio, [this] { Update(); });
}

Mixer::~Mixer() {
    // The feed captures this mixer, so the device has to let go of it before the members are
    // destroyed.
    if (onDevice_) AudioDevice::Close();
}

Mixer& Mixer::Get() {
    return Loop::Service<Mixer>();
}

bool Mixer::OpenDevice() {
    onDevice_ = AudioDevice::Open([this](std::span<std::int16_t> output) {
        // The lock is taken here and not in Render, because Update calls Render while holding it
        // and the mutex is not recursive.
        const std::lock_guard lock(mutex_);
        Render(output);
    });
    if (!onDevice_) Core::Log::Info("There is no audio device, so the game runs silently");
    return onDevice_;
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

void Mixer::Start(Voice voice) {
    // MakeRoomFor compares gains, and the device may render the voice before the next Update, so
    // the gain is needed already.
    voice.gain = voice.level * voice.source->Loudness();
    const std::lock_guard lock(mutex_);
    // A sound without frames is over at once and never gets in, so Skip and MakeRoomFor never
    // divide by a FrameCount of 0.
    if (!voice.IsOver() && (!voice.oneShot || MakeRoomFor(voice))) voices_.push_back(std::move(voice));
}

bool Mixer::MakeRoomFor(const Voice& voice) {
    // What is left of a sound stands in for how loud it still is.
    const auto strength = [](const Voice& one) {
        // A gain of 0.8 halfway through the sound counts as 0.4.
        return one.gain * (1 - one.frame / static_cast<double>(one.sound->FrameCount()));
    };
    int count = 0;
    auto faintest = voices_.end();
    for (auto other = voices_.begin(); other != voices_.end(); ++other) {
        if (!other->oneShot || other->sound != voice.sound) continue;
        // The count is tested first, since faintest points at no voice until one has matched.
        if (count++ == 0 || strength(*other) < strength(*faintest)) faintest = other;
    }
    if (count < kMostOfOneSound) return true;
    if (strength(voice) <= strength(*faintest)) return false;
    voices_.erase(faintest);
    return true;
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_,
                  [&](const Voice& voice) { return voice.source == &source && (oneShotsToo || !voice.oneShot); });
}

bool Mixer::IsPlaying(const AudioSource& source) {
    const std::lock_guard lock(mutex_);
    // A finished voice stays in the list until the next Update, so being listed is not enough.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.source == &source && !voice.IsOver(); });
}

void Mixer::Update() {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // A one-shot whose source is gone plays on at its last gain; the voice shares ownership of
        // the sound.
        if (!voice.source) continue;
        voice.gain = voice.level * voice.source->Loudness();
        // Clearing loop on the source lets the current pass play to its end.
        voice.loop = !voice.oneShot && voice.source->loop;
    }
    if (!onDevice_) {
        framesOwed_ += static_cast<double>(Time::RealDelta()) * Sound::kFrameRate;
        const double frames = std::round(framesOwed_);
        // The rounding error carries over, so the clock does not drift: 0.016 s is 705.6 frames,
        // which plays 706 and leaves -0.4 for next time.
        framesOwed_ -= frames;
        if (recording_) {
            const std::size_t start = recorded_.size();
            recorded_.resize(start + static_cast<std::size_t>(frames) * Sound::kChannels);
            // Recording goes on during a pause, and Render then writes silence.
            Render(std::span(recorded_).subspan(start));
        } else if (!paused_) {
            for (Voice& voice : voices_) voice.Skip(frames);
        }
    }
    // Render leaves finished voices in place, so they are removed here and not on the device's
    // thread.
    std::erase_if(voices_, [](const Voice& voice) { return voice.IsOver(); });
}

void Mixer::Render(std::span<std::int16_t> output) {
    for (std::size_t at = 0; at < output.size(); at += kBlockSamples) {
        std::array<float, kBlockSamples> block{};
        const std::span<float> mix(block.data(), std::min(kBlockSamples, output.size() - at));
        if (!paused_) {
            for (Voice& voice : voices_) voice.AddTo(mix);
        }
        std::transform(mix.begin(), mix.end(), output.subspan(at).begin(), Limit);
    }
}

}  // namespace Engine
