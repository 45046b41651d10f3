/*
 * Gives callers a light handle through which to set up and control a timeline. Settings write
 * straight to the shared timeline and return a copy of the handle, so calls can be chained, and
 * they do nothing once the handle is empty. TweenSequence builds on this by handing finished
 * tweens to its timeline as steps.
 */
#include "platform/animation/tween.h"

#include <algorithm>

#include "platform/animation/timeline.h"

namespace Engine {

void Describe(Core::TypeBuilder<LoopStyle>& type) {
    type.Name("Engine.LoopStyle");
    type.Enumerators({{"Repeat", LoopStyle::Repeat}, {"BackAndForth", LoopStyle::BackAndForth}});
}

Tween Tween::Delay(float seconds) const {
    if (timeline_) timeline_->delay = std::max(0.0F, seconds);
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    if (timeline_) timeline_->ease = ease;
    return *this;
}

Tween Tween::Loops(int passes, LoopStyle style) const {
    if (!timeline_) return *this;
    // Any negative count means endless, and 0 becomes 1.
    timeline_->passes = passes < 0 ? kForever : std::max(passes, 1);
    timeline_->style = style;
    return *this;
}

Tween Tween::InRealTime(bool realTime) const {
    if (timeline_) timeline_->realTime = realTime;
    return *this;
}

Tween Tween::OnDone(std::function<void()> callback) const {
    if (timeline_) timeline_->done = std::move(callback);
    return *this;
}

Tween Tween::Keep() const {
    if (timeline_) timeline_->keep = true;
    return *this;
}

bool Tween::IsPlaying() const {
    return timeline_ && timeline_->playing;
}

void Tween::Rewind() const {
    if (timeline_) timeline_->Rewind();
}

void Tween::Restart() const {
    Rewind();
    // Set after Rewind, which clears it. The handle is tested again because showing the start runs
    // callbacks that may kill the tween.
    if (timeline_) timeline_->playing = true;
}

void Tween::Kill() const {
    if (timeline_) timeline_->Kill();
}

// It plays at once with a length of 0, so without steps it ends the first time it is advanced.
TweenSequence::TweenSequence(const Ref<SceneItem>& target) : Tween(Timeline::Start(target)) {}

TweenSequence TweenSequence::Then(const Tween& step) const {
    if (timeline_ && step) timeline_->Append(*step.timeline_);
    return *this;
}

TweenSequence TweenSequence::Wait(float seconds) const {
    return timeline_ ? Then(Tweens::Start(timeline_->Target(), seconds, nullptr)) : *this;
}

TweenSequence TweenSequence::Call(std::function<void()> callback) const {
    // A step of no length: its callback runs in the same walk that finishes the step before it.
    return timeline_ ? Then(Tweens::Start(timeline_->Target(), 0, nullptr).OnDone(std::move(callback))) : *this;
}

}  // namespace Engine
