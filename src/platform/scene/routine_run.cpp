/*
 * Drives one started routine as a stack of coroutine frames, of which only the innermost is
 * resumed. Awaiting pushes a frame through Nest or records a wait through WaitFor, and ResumeIfDue
 * later checks that wait. While routine code runs, Stop only sets a flag; the frames are destroyed
 * once control is back in Resume.
 */
#include "platform/scene/routine_run.h"

#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace Engine {

RoutineRun::RoutineRun(const SceneItem& owner, Routine routine) : owner_(owner) {
    Nest(std::move(routine));
}

void RoutineRun::Resume() {
    executing_ = true;
    try {
        RunStack();
    } catch (...) {
        ReportHookError(owner_);
    }
    executing_ = false;
    if (stopped_ || stack_.empty()) Stop();
}

void RoutineRun::RunStack() {
    while (!stack_.empty() && !stopped_) {
        // The handle is copied because a nested routine may be pushed during resume, which can
        // move the elements of the stack.
        const auto frame = stack_.back().frame_;
        const std::size_t depth = stack_.size();
        frame.resume();
        // A deeper stack means that the routine awaited another one, which now runs at once in the
        // same call.
        if (stack_.size() > depth) continue;
        if (!frame.done()) return;

        const std::exception_ptr error = frame.promise().error_;
        stack_.pop_back();
        if (!error) continue;
        if (stack_.empty() || stopped_) std::rethrow_exception(error);
        // The waiting routine rethrows this from its co_await when the loop resumes it, so it can
        // catch the error there.
        stack_.back().frame_.promise().error_ = error;
    }
}

void RoutineRun::ResumeIfDue(Pass pass) {
    if (stopped_) return;
    // A condition is the routine's own code too: it may stop the routine, or throw.
    bool due = false;
    executing_ = true;
    try {
        due = IsDue(pass);
    } catch (...) {
        ReportHookError(owner_);
        stopped_ = true;
    }
    executing_ = false;
    // After a stop, Resume runs no frame and only cleans up.
    if (due || stopped_) Resume();
}

bool RoutineRun::IsDue(Pass pass) const {
    // End-of-frame waits match only their own pass, and all others only the other one.
    if ((wait_.kind == Wait::Kind::EndOfFrame) != (pass == Pass::EndOfFrame)) return false;
    const bool laterFrame = Time::FrameCount() > waitingSince_;
    switch (wait_.kind) {
        case Wait::Kind::Frame: return laterFrame;
        case Wait::Kind::Seconds: return laterFrame && Clock::Reached(Time::Now(), due_);
        case Wait::Kind::RealSeconds: return laterFrame && Clock::Reached(Time::RealNow(), due_);
        case Wait::Kind::Condition: return wait_.condition();
        case Wait::Kind::EndOfFrame: break;
    }
    return true;
}

void RoutineRun::Stop() {
    stopped_ = true;
    if (!executing_) DestroyFrames();
}

void RoutineRun::DestroyFrames() {
    wait_.condition = nullptr;
    // Innermost first, and out of the member: a local's destructor may call Stop again.
    for (std::vector<Routine> stack = std::exchange(stack_, {}); !stack.empty();) stack.pop_back();
}

bool RoutineRun::WaitFor(Wait wait) {
    if (stopped_) return false;
    // The condition itself may have stopped the routine; it must then suspend, so that its frames
    // can be destroyed.
    if (wait.kind == Wait::Kind::Condition && wait.condition()) return !stopped_;
    waitingSince_ = Time::FrameCount();
    // With Time::Now() at 10, a wait of 2 scaled seconds is due at 12.
    due_ = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now());
    wait_ = std::move(wait);
    return false;
}

void RoutineRun::Nest(Routine nested) {
    nested.frame_.promise().run_ = this;
    stack_.push_back(std::move(nested));
}

}  // namespace Engine
