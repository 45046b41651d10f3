#include "vek/stage/audio_manager.h"

#include "vek/stage/transform_extend.h"

namespace Vek::Stage {

using namespace Engine;

void AudioManager::OnCreate() {
    Ins = this;
    TransformExtend::ForeachChild<AudioSourceCtrl>(GetTransform(), [this](int, const Ref<AudioSourceCtrl>& channel) {
        if (channel) source_.Add(channel->Owner().Name(), channel);
    });
}

AudioSourceCtrl& AudioManager::GetSourceCtrl(const std::string& name) {
    Ref<AudioSourceCtrl>& channel = source_[name];
    if (!channel) {
        const Ref<SceneObject> child = SceneObject::Create(name, GetTransform());
        child->AddComponent<AudioSource>();
        channel = child->AddComponent<AudioSourceCtrl>();
    }
    return *channel;
}

void AudioManager::PlayOneShot(const std::shared_ptr<Sound>& clip, const std::string& name) {
    if (clip) GetSourceCtrl(name).PlayOneShot(clip);
}

void AudioManager::PlayAudioLoop(const std::shared_ptr<Sound>& clip, const std::string& name) {
    if (clip) GetSourceCtrl(name).PlayAudioLoop(clip);
}

void AudioManager::Describe(Core::TypeBuilder<AudioManager>& type) {
    type.Name("Vek.Stage.AudioManager").Base<Behaviour>();
    type.Method("PlayOneShot", &AudioManager::PlayOneShot, {"clip", "name"});
    type.Method("PlayAudioLoop", &AudioManager::PlayAudioLoop, {"clip", "name"});
}
REGISTER_TYPE(AudioManager);

void AudioSourcePlayer::Play(const std::shared_ptr<Sound>& clip) const {
    if (AudioManager::Ins) AudioManager::Ins->PlayOneShot(clip, groupName);
}

void AudioSourcePlayer::Describe(Core::TypeBuilder<AudioSourcePlayer>& type) {
    type.Name("Vek.Stage.AudioSourcePlayer").Base<Behaviour>();
    type.Field("OnActivateClip", &AudioSourcePlayer::OnActivateClip);
    type.Field("OnDeactivateClip", &AudioSourcePlayer::OnDeactivateClip);
    type.Field("groupName", &AudioSourcePlayer::groupName);
}
REGISTER_TYPE(AudioSourcePlayer);

}  // namespace Vek::Stage
