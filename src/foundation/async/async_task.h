#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Async {

/// The hidden component on which the task chains run.
class AsyncTaskManager : public Engine::Behaviour {
public:
    static Engine::Ref<AsyncTaskManager> Ins();

    static void Describe(Core::TypeBuilder<AsyncTaskManager>& type);

protected:
    static inline Engine::Ref<AsyncTaskManager> Instance;
};

/// One step of a chain: an action, and the condition that says when its work is done.
class SingleTask {
public:
    /// Without a condition the step is done at once.
    explicit SingleTask(std::function<void()> action = {}, std::function<bool()> condition = {});
    virtual ~SingleTask() = default;

    /// Runs the action, the first time only.
    void Execute();
    bool Check() const { return Condition(); }

protected:
    Core::Event<> Action;
    std::function<bool()> Condition;

private:
    bool _excute = false;
};

/// What the chains of every step type share. A running chain goes on when this object is gone.
class TaskChain {
public:
    /// Runs the steps in turn, unless it is running already: each action once, then its condition every frame until it
    /// holds. Steps that are done at once all run inside this call. After an exception it takes a Clear to run again.
    void Execute();

    /// Drops the steps and both flags. A step that is being waited for is still waited for.
    void Clear();

    bool IsExcute() const { return state_->IsExcute; }
    bool IsFinish() const { return state_->IsFinish; }

protected:
    explicit TaskChain(std::function<void()> onFinish);

    std::deque<std::shared_ptr<SingleTask>>& Tasks() { return state_->Tasks; }
    Core::Event<>& OnFinish() { return state_->OnFinish; }

private:
    struct State {
        std::deque<std::shared_ptr<SingleTask>> Tasks;
        Core::Event<> OnFinish;
        bool IsExcute = false;
        bool IsFinish = false;
    };

    static Engine::Routine _executeTask(std::shared_ptr<State> state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A chain of steps of type T. Steps appended while it runs are run too. Main thread only.
template <std::derived_from<SingleTask> T>
class AsyncTaskOf : public TaskChain {
public:
    explicit AsyncTaskOf(std::function<void()> onFinish = {}) : TaskChain(std::move(onFinish)) {}

    std::shared_ptr<T> Append(std::shared_ptr<T> task) {
        if (!task) throw Core::ArgumentNullError("There is no step to append");
        Tasks().push_back(task);
        return task;
    }

    std::shared_ptr<T> Append(std::function<void()> action, std::function<bool()> doneCondition = {})
        requires std::same_as<T, SingleTask>
    {
        return Append(std::make_shared<SingleTask>(std::move(action), std::move(doneCondition)));
    }
};

using AsyncTask = AsyncTaskOf<SingleTask>;

}  // namespace Tarn::Async
