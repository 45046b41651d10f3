/*
 * Keeps the clocks of tweens and sequences and turns elapsed time into calls of their callbacks.
 * Running advances the top-level timelines; Advance adds the frame's time and hands the total to
 * Seek, which picks the pass, and ShowPass shows it and seeks the steps in turn. A step has no
 * running clock of its own: its parent tells it the time. Rewind and Kill may come from a
 * callback, so they set `interrupted_`, which the walk checks on its way.
 */
#include "platform/animation/timeline.h"

#include <algorithm>
#include <limits>

#include "platform/scene/loop.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

/// Frames that add up to a tween's length may fall short of it by rounding.
constexpr double kSlack = 1e-6;

}  // namespace

/// The service that owns and advances the timelines.
class Timeline::Running {
public:
    Running() {
        Loop::Current().Schedule(Stage::Tweens, [this] { Run(); });
    }

    std::vector<std::shared_ptr<Timeline>> all;

private:
    void Run() {
        const double scaled = Time::Delta();
        const double real = Time::RealDelta();
        // What a callback starts has had none of this frame's time, so it waits for the next.
        for (std::size_t i = 0, count = all.size(); i < count; ++i) {
            // The reference outlasts growth of the list in a callback, since the list holds
            // pointers.
            Timeline& timeline = *all[i];
            SceneItem* target = timeline.target_.Get();
            // Kill clears `playing`, so the next line skips a timeline without a target.
            if (!target) timeline.Kill();
            if (!timeline.playing || timeline.isStep_) continue;
            try {
                timeline.Advance(timeline.realTime ? real : scaled);
            } catch (...) {
                ReportHookError(*target);
                timeline.Kill();
            }
        }
        // Steps leave the list here but live on through the parent's `steps_`.
        std::erase_if(all, [](const auto& timeline) { return timeline->ended_ || timeline->isStep_; });
    }
};

Ref<Timeline> Timeline::Start(const Ref<SceneItem>& target) {
    auto timeline = std::make_shared<Timeline>();
    timeline->target_ = *target;
    return *Loop::Service<Running>().all.emplace_back(std::move(timeline));
}

std::vector<Ref<Timeline>> Timeline::Of(const Ref<SceneItem>& target) {
    std::vector<Ref<Timeline>> found;
    if (const Running* running = Loop::FindService<Running>()) {
        for (const std::shared_ptr<Timeline>& timeline : running->all) {
            if (timeline->target_ == target && !timeline->isStep_) found.emplace(found.begin(), *timeline);
        }
    }
    return found;
}

void Timeline::Append(Timeline& step) {
    if (step.isStep_ || &step == this) throw Core::ArgumentError("The tween is already part of a sequence");
    if (step.passes == Tween::kForever) throw Core::ArgumentError("A step of a sequence cannot loop forever");
    const auto& all = Loop::Service<Running>().all;
    steps_.push_back(*std::find_if(all.rbegin(), all.rend(), [&step](const auto& one) { return one.get() == &step; }));
    step.isStep_ = true;
    // The span is added as it is now; a delay or loop count set on the step later is not counted.
    // A delay of 0.5 and two passes of 1 second add 2.5.
    passSeconds += step.Span();
}

double Timeline::Span() const {
    return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + passSeconds * passes;
}

void Timeline::Advance(double seconds) {
    interrupted_ = false;
    elapsed_ += seconds;
    if (!Seek(elapsed_, *this)) return;
    // Cleared before the callback, so that a Restart in `done` can set it again and thereby
    // prevent the Kill below.
    playing = false;
    if (done) done();
    if (!playing && !keep) Kill();
}

/// Plays on to `time`, and tells whether that reached the end.
bool Timeline::Seek(double time, const Timeline& root) {
    // A killed step, or one whose target is gone, still takes up its span, so later steps keep
    // their times.
    if (ended_ || !target_) return time + kSlack >= Span();
    if (time + kSlack < delay) return false;
    const bool finished = time + kSlack >= Span();
    const double played = std::max(time - delay, 0.0);
    // With a delay of 1 and three passes of 2 seconds, time 5.5 is pass 2 at 0.5. The end, at 7,
    // counts as the last pass at its full length, not as the start of a fourth. The last case
    // serves endless loops of no length, which move on one pass per call.
    const double pass = finished ? passes - 1 : passSeconds > 0 ? std::floor(played / passSeconds) : pass_ + 1;
    if (pass != pass_) {
        // The steps that are left of the pass before still have their turn.
        if (!steps_.empty() && !ShowPass(passSeconds, root)) return false;
        // This also zeroes `pass_`, so the new number has to be set after it.
        StartOver();
        pass_ = pass;
    }
    return ShowPass(finished ? passSeconds : played - pass * passSeconds, root) && finished;
}

/// Shows the present pass at `time`; false when a callback has interrupted it.
bool Timeline::ShowPass(double time, const Timeline& root) {
    if (begin) {
        // Made once and kept through later passes and rewinds, so these start from the value first
        // read.
        if (!show_) show_ = begin();
        // A pass of no length counts as complete, which also avoids dividing by zero.
        const auto progress = static_cast<float>(time < passSeconds ? time / passSeconds : 1);
        const bool backward = style == LoopStyle::BackAndForth && std::fmod(pass_, 2) == 1;
        const float t = backward ? 1 - progress : progress;
        // The ends bypass the easing, so they are exactly 0 and 1 even for a curve that misses
        // them.
        show_(t <= 0 || t >= 1 ? ClampUnit(t) : Eased(ease, t));
    }
    while (step_ < steps_.size() && !root.interrupted_) {
        Timeline& step = *steps_[step_];
        // Time left over goes to the next step: with steps of 1 second, time 1.3 ends the first
        // and puts the second at 0.3.
        if (!step.Seek(time - stepStart_, root)) break;
        stepStart_ += step.Span();
        // Moved on before the callback, because a rewind in there resets `step_`, and a later
        // increment would skip the first step.
        ++step_;
        if (step.done && !step.ended_) step.done();
    }
    return !root.interrupted_;
}

void Timeline::StartOver() {
    pass_ = 0;
    step_ = 0;
    stepStart_ = 0;
    for (const std::shared_ptr<Timeline>& step : steps_) step->StartOver();
}

void Timeline::ShowStart() {
    // Last step first: if one step scales from 1 to 2 and the next from 2 to 3, the value must end
    // up at 1. Steps that have not begun have nothing to show.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) (*step)->ShowStart();
    if (show_ && target_) show_(0);
}

void Timeline::Rewind() {
    playing = false;
    interrupted_ = true;
    elapsed_ = 0;
    StartOver();
    ShowStart();
}

void Timeline::Kill() {
    playing = false;
    interrupted_ = true;
    // Retire runs once, however often Kill is called.
    if (!std::exchange(ended_, true)) Retire();
}

}  // namespace Engine
