/*
 * Drives a clip by the real clock. Play notes the start time, and each frame adds the real time
 * since the last one, scaled by the state's speed, then writes the sum to the clip state and shows
 * the pose.
 */
#include "ui/widgets/real_time_animation.h"

#include "platform/scene/time.h"

namespace Tarn::Util {

void RealTimeAnimation::Play() {
    _progressTime = 0;
    _lastFrameTime = Engine::Time::RealNow();
    isPlaying_ = true;
}

void RealTimeAnimation::OnCreate() {
    animation_ = GetComponent<Engine::ClipPlayer>();
    isPlaying_ = false;
}

void RealTimeAnimation::OnActivate() {
    if (animation_ && animation_->playOnActivate) Play();
}

void RealTimeAnimation::OnFrame() {
    // Checked each frame, so losing the player or its clip ends the run.
    isPlaying_ = isPlaying_ && animation_ && animation_->clip;
    if (!isPlaying_) return;
    Engine::ClipState& state = animation_->DefaultState();
    const double currentTime = Engine::Time::RealNow();
    // With a speed of 2, a frame of 0.02 seconds moves the clip on by 0.04.
    _progressTime += static_cast<float>(currentTime - std::exchange(_lastFrameTime, currentTime)) * state.speed;

    // Only an enabled state shows, and the player disables one that has ended.
    if (!state.enabled) animation_->Play();
    state.time = _progressTime;
    animation_->ShowPose();
    // Tested after the pose is shown, so the frame that passes the end is still drawn.
    isPlaying_ = _progressTime < state.clip->Length();
}

void RealTimeAnimation::Describe(Core::TypeBuilder<RealTimeAnimation>& type) {
    type.Name("Tarn.Util.RealTimeAnimation").Base<Behaviour>().Method("Play", &RealTimeAnimation::Play);
}
REGISTER_TYPE(RealTimeAnimation);

}  // namespace Tarn::Util
