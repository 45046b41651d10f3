#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/core/random.h"

namespace Engine {

class AudioSource;

/// Adds up the sounds that are playing. It is a service of the Loop, and silent until OpenDevice: sounds then run on
/// the loop's real clock, so they take as long as they would be heard.
class Mixer {
public:
    /// At most this many one-shots of the same sound are heard together. A further one replaces the faintest of them,
    /// unless it is fainter still.
    static constexpr int kMostOfOneSound = 4;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    static Mixer& Get();

    /// Plays through the system's output until the loop ends. Where there is none it logs that and returns false.
    bool OpenDevice();

    /// Holds every sound where it is.
    void SetPaused(bool paused);

    /// Without a device: starts keeping the mix; and hands over what has been kept since, in the format of Sound.
    void StartRecording() { recording_ = true; }
    std::vector<std::int16_t> TakeRecording() { return std::exchange(recorded_, {}); }

private:
    friend class AudioSource;

    struct Voice {
        std::shared_ptr<const Sound> sound;
        Ref<const AudioSource> source;
        float level = 1;  ///< Its own share of the source's loudness.
        float rate = 1;
        bool oneShot = false;
        bool loop = false;
        float gain = 0;
        double frame = 0;

        bool IsOver() const { return frame >= static_cast<double>(sound->FrameCount()); }
        void Skip(double frames);
        void AddTo(std::span<float> mix);
    };

    void Start(Voice voice);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source);
    bool MakeRoomFor(const Voice& voice);
    void Update();
    void Render(std::span<std::int16_t> output);

    std::mutex mutex_;  ///< Guards the voices and the pause against the device's thread.
    std::vector<Voice> voices_;
    bool paused_ = false;
    bool onDevice_ = false;
    bool recording_ = false;
    double framesOwed_ = 0;
    std::vector<std::int16_t> recorded_;
    Core::Random variation_;
};

}  // namespace Engine
