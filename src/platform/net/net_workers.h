#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Engine {

/// The threads behind HttpClient. They are apart from the dispatcher's pool, whose work is waited for at quit: a silent
/// server must not hold the game open.
class NetWorkers {
public:
    static NetWorkers& Get();

    /// Throws InvalidOperationError during Stop.
    void Start(std::function<void()> work);

    /// Raises Stopping and joins every worker. Afterwards work can be started again. Not from a worker.
    void Stop();
    const std::atomic<bool>& Stopping() const { return stopping_; }

private:
    struct Worker {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    NetWorkers();
    ~NetWorkers();

    std::mutex mutex_;
    std::list<Worker> workers_;
    std::atomic<bool> stopping_ = false;
};

}  // namespace Engine
