/*
 * Holds the parts of tasks that do not depend on the result type: the completion state that
 * waiters share, and a list of the coroutines that are still alive. A waiter either blocks in Wait
 * or leaves a continuation with Await, and Complete releases both kinds.
 */
#include "platform/core/task.h"

#include <map>

#include "platform/core/diagnostics.h"
#include "platform/core/error.h"

namespace Core {
namespace Detail {
namespace {

/// The task coroutines that have not ended. Numbers are never reused, so a stale one finds nothing.
class FrameList {
public:
    std::uint64_t Add(std::coroutine_handle<> coroutine) {
        const std::lock_guard lock(mutex_);
        frames_.emplace(++lastId_, coroutine);
        return lastId_;
    }

    void Remove(std::uint64_t id) {
        const std::lock_guard lock(mutex_);
        frames_.erase(id);
    }

    std::coroutine_handle<> Find(std::uint64_t id) {
        const std::lock_guard lock(mutex_);
        const auto found = frames_.find(id);
        return found == frames_.end() ? nullptr : found->second;
    }

    // The map is ordered by number, so its last entry is the newest. The entry is taken out under
    // the lock but destroyed by the caller without it, because ~TaskFrame calls Remove, which
    // locks mutex_ again.
    std::coroutine_handle<> TakeNewest() {
        const std::lock_guard lock(mutex_);
        return frames_.empty() ? nullptr : frames_.extract(std::prev(frames_.end())).mapped();
    }

private:
    std::mutex mutex_;
    std::map<std::uint64_t, std::coroutine_handle<>> frames_;
    std::uint64_t lastId_ = 0;
};

// Never destroyed: workers still use it while the process exits.
FrameList& Frames() {
    static auto& frames = *new FrameList;
    return frames;
}

}  // namespace

TaskOutcome::~TaskOutcome() {
    if (error_ && !observed_) Unhandled::Report(error_, "a task that nobody awaited");
}

bool TaskOutcome::IsCompleted() const {
    const std::lock_guard lock(mutex_);
    return completed_;
}

void TaskOutcome::Await(std::function<void()> continuation) {
    // Chosen on the thread that starts to wait, so a wait begun on the main thread resumes through
    // Post, whichever thread completes the task.
    const auto post = Dispatcher::IsMainThread() ? Dispatcher::Post : Dispatcher::PostToPool;
    std::unique_lock lock(mutex_);
    if (completed_) {
        lock.unlock();
        post(std::move(continuation));
    } else {
        waiters_.push_back({std::move(continuation), post});
    }
}

void TaskOutcome::Wait() {
    std::unique_lock lock(mutex_);
    // The condition lets a wait on a completed task return at once and ignores spurious wake-ups.
    ended_.wait(lock, [this] { return completed_; });
    observed_ = true;
    if (error_) std::rethrow_exception(error_);
}

void TaskOutcome::Complete(std::exception_ptr error, const std::function<void()>& storeResult) {
    const std::lock_guard lock(mutex_);
    if (completed_) throw InvalidOperationError("The task has already completed");
    // Comes before completed_ is set: if storing throws, the task stays open and its waiters stay
    // queued. It runs under mutex_, so it must not call back into this outcome.
    if (storeResult) storeResult();
    error_ = std::move(error);
    completed_ = true;
    // Posted under the lock: whoever sees the task completed can count on the next Pump to resume its waiters.
    for (Waiter& waiter : std::exchange(waiters_, {})) waiter.post(std::move(waiter.continuation));
    ended_.notify_all();
}

TaskFrame::~TaskFrame() {
    Frames().Remove(id_);
}

void TaskFrame::Enlist(std::coroutine_handle<> coroutine) {
    id_ = Frames().Add(coroutine);
}

// Captures the number instead of this or the handle, so the function may outlive the frame and
// then does nothing.
std::function<void()> TaskFrame::Resumer() const {
    return [id = id_] {
        if (const auto coroutine = Frames().Find(id)) coroutine.resume();
    };
}

// Asks the list again in each round, since destroying one coroutine can also end others that it
// owns.
void TaskFrame::DestroyAll() {
    while (const auto coroutine = Frames().TakeNewest()) coroutine.destroy();
}

void ThrowEmptyTask() {
    throw NullReferenceError("There is no task");
}

}  // namespace Detail

Task<> Delay(double seconds) {
    const TaskSource<> source;
    // The lambda has its own copy of source, as the local one may be gone when the delay ends.
    Dispatcher::PostAfter(seconds, [source] { source.SetResult(); });
    return source.GetTask();
}

}  // namespace Core
