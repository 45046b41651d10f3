#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/scene/scene_item.h"

namespace Engine {

/// A started routine: the stack of its nested coroutines, and what the innermost waits for.
class RoutineRun {
public:
    /// The two points of a frame at which routines are resumed.
    enum class Pass { AfterFrameHooks, EndOfFrame };

    RoutineRun(const SceneItem& owner, Routine routine);

    bool IsRunning() const { return !stopped_; }

    /// Runs it up to its next wait.
    void Resume();
    void ResumeIfDue(Pass pass);
    void Stop();

    /// For the promise. WaitFor returns true when the routine can go straight on.
    bool WaitFor(Wait wait);
    void Nest(Routine nested);

private:
    bool IsDue(Pass pass) const;
    void RunStack();
    void DestroyFrames();

    const SceneItem& owner_;  ///< Stops its routines before it goes.
    std::vector<Routine> stack_;
    Wait wait_ = NextFrame();
    double due_ = 0;
    std::int64_t waitingSince_ = 0;
    bool executing_ = false;
    bool stopped_ = false;
};

}  // namespace Engine
