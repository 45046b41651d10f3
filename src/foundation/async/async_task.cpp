/*
 * Runs a chain of steps as one routine on a hidden host component. The routine holds the chain's
 * state through a shared pointer of its own, so the queue and the flags outlive the chain object.
 */
#include "foundation/async/async_task.h"

#include <algorithm>

#include "foundation/async/hidden_host.h"

namespace Tarn::Async {

Engine::Ref<AsyncTaskManager> AsyncTaskManager::Ins() {
    return FindOrCreateHost(Instance, "New Object");
}

void AsyncTaskManager::Describe(Core::TypeBuilder<AsyncTaskManager>& type) {
    type.Name("Tarn.Async.AsyncTaskManager").Base<Behaviour>();
}

REGISTER_TYPE(AsyncTaskManager);

SingleTask::SingleTask(std::function<void()> action, std::function<bool()> condition)
    : Condition(std::move(condition)) {
    Action.Add(std::move(action));
    // Check calls the condition untested, and calling an empty std::function throws.
    if (!Condition) Condition = [] { return true; };
}

void SingleTask::Execute() {
    // The flag is set before the action runs, so an action that throws or calls Execute again is
    // not repeated.
    if (!std::exchange(_excute, true)) Action.Raise();
}

TaskChain::TaskChain(std::function<void()> onFinish) {
    OnFinish().Add(std::move(onFinish));
}

void TaskChain::Execute() {
    if (!std::exchange(state_->IsExcute, true)) AsyncTaskManager::Ins()->StartRoutine(_executeTask(state_));
}

void TaskChain::Clear() {
    state_->Tasks.clear();
    state_->IsExcute = false;
    state_->IsFinish = false;
}

Engine::Routine TaskChain::_executeTask(std::shared_ptr<State> state) {
    while (!state->Tasks.empty()) {
        const std::shared_ptr<SingleTask> step = state->Tasks.front();
        step->Execute();
        while (!step->Check()) co_await Engine::NextFrame();
        // The action or a wait may have let Clear empty the queue, and new steps may have
        // followed. Popping the front could then drop a step that has not run.
        if (const auto place = std::ranges::find(state->Tasks, step); place != state->Tasks.end())
            state->Tasks.erase(place);
    }
    state->OnFinish.Raise();
    state->IsFinish = true;
    state->IsExcute = false;
}

}  // namespace Tarn::Async
