#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/ordered_map.h"
#include "platform/core/task.h"
#include "vek/singleton.h"

namespace Vek::Async {

/// Named queues of work. The items of one queue run strictly one after another, and different queues side by side.
/// Nothing runs until the owner polls. An item that fails is logged, and its queue goes on. Not locked.
class TaskQueueManager : public Singleton<TaskQueueManager> {
public:
    /// Queues a function that starts some work and returns its task; it is kept alive until that task ends. `ismain`
    /// chooses the pass that serves the queue, and counts only when the queue is new.
    template <class Factory>
        requires std::same_as<std::invoke_result_t<Factory&>, Core::Task<>>
    void Enqueue(const std::string& id, Factory factory, bool ismain) {
        Append(id, std::move(factory), ismain);
    }

    /// Queues an action that then keeps its queue busy for `length` real seconds.
    void Enqueue(const std::string& id, std::function<void()> action, bool ismain, float length = 0);

    /// Starts the next item of each idle queue of that kind, then forgets all queues that are idle and empty.
    void Execute() { Pass(false); }
    void ExecuteOnMain() { Pass(true); }

private:
    using WorkFactory = std::function<Core::Task<>()>;

    struct TaskData {
        std::deque<WorkFactory> funcs;
        bool isDoing = false;
        std::string id;
        bool isMain = false;
    };

    static Core::Task<> RunNext(std::shared_ptr<TaskData> queue);
    void Append(const std::string& id, WorkFactory factory, bool ismain);
    void Pass(bool main);

    Core::OrderedMap<std::string, std::shared_ptr<TaskData>> actions_;
};

}  // namespace Vek::Async
