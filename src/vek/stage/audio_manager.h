#pragma once

#include <memory>
#include <string>

#include "platform/core/ordered_map.h"
#include "vek/stage/audio_source_ctrl.h"

namespace Vek::Stage {

/// Named audio channels: its children with an AudioSourceCtrl, whose names must differ.
class AudioManager : public Engine::Behaviour {
public:
    /// The manager created last.
    static inline Core::Ref<AudioManager> Ins;

    /// The channel of that name, made as a new child if there is none.
    AudioSourceCtrl& GetSourceCtrl(const std::string& name);

    /// Both do nothing for a null clip.
    void PlayOneShot(const std::shared_ptr<Engine::Sound>& clip, const std::string& name);
    void PlayAudioLoop(const std::shared_ptr<Engine::Sound>& clip, const std::string& name);

    static void Describe(Core::TypeBuilder<AudioManager>& type);

protected:
    void OnCreate() override;

private:
    Core::OrderedMap<std::string, Core::Ref<AudioSourceCtrl>> source_;
};

/// Plays a clip on a channel of AudioManager::Ins, if there is one, when it is activated or deactivated.
class AudioSourcePlayer : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Sound> OnActivateClip;
    std::shared_ptr<Engine::Sound> OnDeactivateClip;
    std::string groupName;  ///< The channel.

    static void Describe(Core::TypeBuilder<AudioSourcePlayer>& type);

protected:
    void OnCreate() override { audioSource_ = GetComponent<Engine::AudioSource>(); }
    void OnActivate() override { Play(OnActivateClip); }
    void OnDeactivate() override { Play(OnDeactivateClip); }

private:
    void Play(const std::shared_ptr<Engine::Sound>& clip) const;

    Core::Ref<Engine::AudioSource> audioSource_;
};

}  // namespace Vek::Stage
