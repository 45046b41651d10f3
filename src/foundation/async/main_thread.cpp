/*
 * Keeps three process-wide queues of actions, one for each step of the main loop. Callers on any
 * thread fill them, and the host's step callbacks empty them. Routines and delays share the frame
 * queue: a delay becomes a routine, and a routine becomes an action that starts it on the host.
 */
#include "foundation/async/main_thread.h"

#include <deque>
#include <mutex>

#include "foundation/async/hidden_host.h"

namespace Tarn::Async {
namespace {

/// The actions of one step. The lock is held through a whole pass, and admits the actions that queue more.
class ActionQueue {
public:
    void Add(std::function<void()> action) {
        std::scoped_lock lock(mutex_);
        pending_.push_back(std::move(action));
    }

    void RunPass() {
        std::scoped_lock lock(mutex_);
        // The count is fixed before the first action runs. Without that, an action that queues
        // itself again would keep this loop going for ever.
        for (std::size_t left = pending_.size(); left > 0; --left) {
            // The action leaves the queue before it runs, so one that throws is not run a second
            // time.
            const std::function<void()> action = std::move(pending_.front());
            pending_.pop_front();
            if (action) action();
        }
    }

private:
    // Recursive because an action may call Add on the thread that holds the lock. Other threads
    // wait in Add until the pass ends, so an action must not wait for a thread that is adding to
    // the same queue.
    std::recursive_mutex mutex_;
    std::deque<std::function<void()>> pending_;
};

struct Queues {
    ActionQueue FrameQueue;
    ActionQueue LateFrameQueue;
    ActionQueue FixedStepQueue;
};

// Never destroyed: a worker may still hand something over while the process exits.
Queues& TheQueues() {
    static auto* queues = new Queues;
    return *queues;
}

// The action is taken by value because the coroutine outlives the call; a reference would dangle
// after the first wait.
Engine::Routine DelayRoutine(std::function<void()> action, float delayTime, bool timeScale) {
    const Engine::Wait wait = timeScale ? Engine::Seconds(delayTime) : Engine::RealSeconds(delayTime);
    co_await wait;
    if (action) action();
}

}  // namespace

Engine::Ref<MainThread> MainThread::Ins() {
    return FindOrCreateHost(Instance, "MainThread");
}

void MainThread::Init() {
    Ins();
}

void MainThread::ExecuteOnFrame(std::function<void()> action) {
    TheQueues().FrameQueue.Add(std::move(action));
}

void MainThread::ExecuteOnLateFrame(std::function<void()> action) {
    TheQueues().LateFrameQueue.Add(std::move(action));
}

void MainThread::ExecuteOnFixedStep(std::function<void()> action) {
    TheQueues().FixedStepQueue.Add(std::move(action));
}

void MainThread::ExecuteRoutine(Engine::Routine routine) {
    // std::function needs a callable that can be copied. The shared pointer allows that while the
    // routine itself is only moved.
    ExecuteOnFrame(
        [held = std::make_shared<Engine::Routine>(std::move(routine))] { Ins()->StartRoutine(std::move(*held)); });
}

void MainThread::ExecuteDelay(std::function<void()> action, float delayTime, bool timeScale) {
    ExecuteRoutine(DelayRoutine(std::move(action), delayTime, timeScale));
}

void MainThread::OnFrame() {
    TheQueues().FrameQueue.RunPass();
}

void MainThread::OnLateFrame() {
    TheQueues().LateFrameQueue.RunPass();
}

void MainThread::OnFixedStep() {
    TheQueues().FixedStepQueue.RunPass();
}

void MainThread::Describe(Core::TypeBuilder<MainThread>& type) {
    // The constructor is protected, so the factory is a lambda in a member function, which has
    // access to it.
    type.Name("Tarn.Async.MainThread").Base<Behaviour>().Factory([]() -> void* { return new MainThread; });
}

REGISTER_TYPE(MainThread);

}  // namespace Tarn::Async
