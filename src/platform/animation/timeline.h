#pragma once

// What stands behind a Tween handle. Only the tween library includes this.

#include <memory>
#include <vector>

#include "platform/animation/tweens.h"

namespace Engine {

/// The settings and the clock of one tween or sequence.
class Timeline : public Core::Object {
public:
    /// Makes one and starts playing it.
    static Ref<Timeline> Start(const Ref<SceneItem>& target);

    /// The timelines of that target that are not steps of a sequence, newest first.
    static std::vector<Ref<Timeline>> Of(const Ref<SceneItem>& target);

    const Ref<SceneItem>& Target() const { return target_; }

    /// Makes another timeline the last step of this one.
    void Append(Timeline& step);

    /// Seconds, with the delay and all passes; infinite when it loops forever.
    double Span() const;

    void Rewind();
    void Kill();

    std::function<Tweens::Show()> begin;  ///< Empty for a sequence or a wait.
    std::function<void()> done;
    double passSeconds = 0;
    double delay = 0;
    int passes = 1;
    LoopStyle style = LoopStyle::Repeat;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool keep = false;
    bool playing = true;

private:
    class Running;

    void Advance(double seconds);
    bool Seek(double time, const Timeline& root);
    bool ShowPass(double time, const Timeline& root);
    void StartOver();
    void ShowStart();

    Ref<SceneItem> target_;
    Tweens::Show show_;
    std::vector<std::shared_ptr<Timeline>> steps_;
    std::size_t step_ = 0;  ///< The step that is playing, and when it began within the pass.
    double stepStart_ = 0;
    double pass_ = 0;  ///< A whole number.
    double elapsed_ = 0;
    bool interrupted_ = false;  ///< A callback has rewound or killed it during this Advance.
    bool ended_ = false;
    bool isStep_ = false;
};

}  // namespace Engine
