#pragma once

#include <functional>

#include "platform/animation/ease.h"
#include "platform/scene/scene_item.h"

namespace Engine {

class Timeline;

enum class LoopStyle {
    Repeat,       ///< Each pass starts over.
    BackAndForth  ///< Every second pass runs backward. A sequence just repeats.
};
void Describe(Core::TypeBuilder<LoopStyle>& type);

/// A handle to a running change of some value; the functions of tweens.h start them.
///
/// A tween plays from the frame in which it is made, in scaled time, and reads its starting value when its delay is
/// over. It ends when it is done, killed, or its target is destroyed; deactivating the target does not stop it. The
/// handle then tests false and ignores every call. An exception from a callback is logged and ends the tween.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(const Ref<Timeline>& timeline) : timeline_(timeline) {}

    explicit operator bool() const { return static_cast<bool>(timeline_); }

    /// Settings, to chain right after making it. The easing is OutQuad unless set.
    Tween Delay(float seconds) const;
    Tween WithEase(Ease ease) const;
    Tween Loops(int passes, LoopStyle style = LoopStyle::Repeat) const;
    Tween InRealTime(bool realTime = true) const;
    Tween OnDone(std::function<void()> callback) const;

    /// Makes it wait, rather than end, when it is done, so that it can be restarted.
    Tween Keep() const;

    bool IsPlaying() const;

    /// Puts the value back to where it started, and holds the tween there, before its delay.
    void Rewind() const;

    /// Rewinds and plays again.
    void Restart() const;

    /// Ends it where it is, without OnDone.
    void Kill() const;

private:
    friend class TweenSequence;

    Ref<Timeline> timeline_;
};

/// A tween made of steps that play one after another. Add them all in the frame in which it is made.
class TweenSequence : public Tween {
public:
    /// An empty sequence that ends with `target`.
    explicit TweenSequence(const Ref<SceneItem>& target);

    /// Takes over a new tween, with its delay, easing and loops. Throws ArgumentError for one that never ends.
    TweenSequence Then(const Tween& step) const;
    TweenSequence Wait(float seconds) const;
    TweenSequence Call(std::function<void()> callback) const;
};

}  // namespace Engine
