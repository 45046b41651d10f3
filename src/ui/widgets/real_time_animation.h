#pragma once

#include "platform/animation/clip_player.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Util {

/// Plays the default clip of the ClipPlayer on its object through once, whatever the time scale. It starts by itself
/// when the player does. Without a player or a clip there is nothing to play.
class RealTimeAnimation : public Engine::Behaviour {
public:
    /// From the start.
    void Play();
    bool IsPlaying() const { return isPlaying_; }

    const Engine::Ref<Engine::ClipPlayer>& Animation() const { return animation_; }

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<RealTimeAnimation>& type);

private:
    Engine::Ref<Engine::ClipPlayer> animation_;
    bool isPlaying_ = false;
    double _lastFrameTime = 0;
    float _progressTime = 0;  ///< Seconds into the clip.
};

}  // namespace Tarn::Util
