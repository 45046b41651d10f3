#pragma once

#include <memory>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace Engine {

/// Plays sounds, in real time whatever the time scale. An inactive source starts nothing. Deactivating or destroying it
/// stops what Play started, while its one-shots ring out: a button's click survives the scene change that it causes.
class AudioSource : public Component {
public:
    std::shared_ptr<Sound> sound;
    bool loop = false;
    bool playOnActivate = false;
    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< The speed of playing; read when a sound starts.

    /// Each start takes up to this share off the volume, and moves the pitch by up to this share either way.
    float volumeVariation = 0;
    float pitchVariation = 0;

    /// The distance from the main camera at which it has faded to silence; 0 for a sound that is heard everywhere.
    float range = 0;

    /// Plays `sound` from its start, in place of what Play started before.
    void Play();

    /// Plays a sound once, over whatever is playing. Null is ignored.
    void PlayOneShot(const std::shared_ptr<Sound>& shot);

    /// PlayOneShot of `sound`, for events bound in asset files.
    void PlayOver() { PlayOneShot(sound); }

    /// Both cover the one-shots too.
    void Stop();
    bool IsPlaying() const;

    /// The volume after the fall-off with distance.
    float Loudness() const;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<AudioSource>& type);

private:
    void Start(const std::shared_ptr<Sound>& played, bool oneShot);

    bool hasPlayed_ = false;
};

}  // namespace Engine
