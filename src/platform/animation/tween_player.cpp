/*
 * Plays one tween on a channel of its own object, from settings held in fields. Restart starts the
 * tween and copies the timing settings into it; Show then turns progress into a channel value,
 * reading `from`, `to` and `punch` afresh each time.
 */
#include "platform/animation/tween_player.h"

#include "platform/animation/tweens.h"

namespace Engine {

void TweenPlayer::Restart() {
    // Otherwise the old tween would go on writing to the same channel.
    Stop();
    // Kept for later plays, so a restart halfway does not take a half-changed value as the rest.
    // Changing `property` after the first play has no effect.
    if (!channel_) channel_.emplace(GetTransform(), property);
    tween_ = Tweens::Start(*this, seconds, [this] { return [this](float progress) { Show(progress); }; });
    tween_.Delay(delay).WithEase(ease).Loops(loops, loopStyle).InRealTime(realTime).OnDone([this] { onDone.Raise(); });
    // The tween itself shows nothing until its delay is over.
    Show(0);
}

void TweenPlayer::Show(float progress) const {
    const Vector4 start = from ? from->ToVector() : channel_->Rest();
    const Vector4 end = to ? to->ToVector() : channel_->Rest();
    const float share = punch ? Tweens::PunchAt(progress, seconds) : progress;
    // A share of 1 writes the end value itself, free of rounding.
    channel_->Write(share == 1 ? end : Extrapolate(start, end, share));
}

void TweenPlayer::OnActivate() {
    if (playOnActivate) Restart();
}

void TweenPlayer::Describe(Core::TypeBuilder<TweenPlayer>& type) {
    type.Name("Engine.TweenPlayer").Base<Component>();
    type.Field("property", &TweenPlayer::property).Field("from", &TweenPlayer::from).Field("to", &TweenPlayer::to);
    type.Field("punch", &TweenPlayer::punch)
        .Field("seconds", &TweenPlayer::seconds)
        .Field("delay", &TweenPlayer::delay);
    type.Field("ease", &TweenPlayer::ease).Field("loops", &TweenPlayer::loops);
    type.Field("loopStyle", &TweenPlayer::loopStyle).Field("realTime", &TweenPlayer::realTime);
    type.Field("playOnActivate", &TweenPlayer::playOnActivate).Field("onDone", &TweenPlayer::onDone);
    type.Method("Restart", &TweenPlayer::Restart).Method("Stop", &TweenPlayer::Stop);
}
REGISTER_TYPE(TweenPlayer);

}  // namespace Engine
