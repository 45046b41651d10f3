/*
 * Keeps work in named queues and starts at most one item of each queue per pass. Both ways of
 * enqueuing end in Append, which stores a factory. Pass hands the idle queues of one kind to
 * RunNext, whose isDoing flag holds back the next item until the current one ends.
 */
#include "vek/async/task_queue_manager.h"

#include <vector>

#include "platform/core/diagnostics.h"

namespace Vek::Async {
namespace {

// An exception from the action skips the delay and reaches RunNext, which reports it.
Core::Task<> RunAndHold(std::function<void()> action, float seconds) {
    action();
    if (seconds > 0) co_await Core::Delay(seconds);
}

}  // namespace

void TaskQueueManager::Enqueue(const std::string& id, std::function<void()> action, bool ismain, float length) {
    Append(id, std::bind_front(RunAndHold, std::move(action), length), ismain);
}

void TaskQueueManager::Append(const std::string& id, WorkFactory factory, bool ismain) {
    std::shared_ptr<TaskData>& queue = actions_[id];
    if (!queue) queue = std::make_shared<TaskData>(TaskData{.id = id, .isMain = ismain});
    queue->funcs.push_back(std::move(factory));
}

void TaskQueueManager::Pass(bool main) {
    const auto isReady = [main](const TaskData& queue) {
        return queue.isMain == main && !queue.isDoing && !queue.funcs.empty();
    };
    // Collected first: an item may add queues, or even poll.
    std::vector<std::shared_ptr<TaskData>> ready;
    for (const auto& [id, queue] : actions_) {
        if (isReady(*queue)) ready.push_back(queue);
    }
    for (const auto& queue : ready) {
        // Tested again, because an item started earlier in this loop may have polled and so
        // started this queue already.
        if (isReady(*queue)) RunNext(queue);
    }
    // A queue whose last item still runs is empty but busy and must stay: without it, Append would
    // make a second queue of that id, which could run beside the first.
    for (auto entry = actions_.begin(); entry != actions_.end();) {
        const TaskData& queue = *entry->second;
        entry = queue.funcs.empty() && !queue.isDoing ? actions_.erase(entry) : std::next(entry);
    }
}

Core::Task<> TaskQueueManager::RunNext(std::shared_ptr<TaskData> queue) {
    queue->isDoing = true;
    const WorkFactory factory = std::move(queue->funcs.front());
    queue->funcs.pop_front();
    try {
        const Core::Task<> work = factory();
        co_await work;
    } catch (...) {
        // Caught here so that the flag is cleared below; otherwise the queue would stay busy for
        // good.
        Core::Unhandled::Report(std::current_exception(), "task queue " + queue->id);
    }
    queue->isDoing = false;
}

}  // namespace Vek::Async
