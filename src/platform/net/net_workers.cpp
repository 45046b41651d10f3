#include "platform/net/net_workers.h"

#include "platform/core/diagnostics.h"
#include "platform/core/dispatcher.h"
#include "platform/net/http_transfer.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

/// Ends the workers with the loop, while everything that their callbacks may use still exists.
struct StopWithLoop {
    ~StopWithLoop() { NetWorkers::Get().Stop(); }
};

}  // namespace

// The libraries start first, so that what they do at exit comes after the workers are gone.
NetWorkers::NetWorkers() {
    HttpTransfer::StartLibraries();
}

NetWorkers::~NetWorkers() {
    Stop();
}

NetWorkers& NetWorkers::Get() {
    static NetWorkers workers;
    return workers;
}

void NetWorkers::Start(std::function<void()> work) {
    if (Core::Dispatcher::IsMainThread() && Loop::IsPlaying()) Loop::Service<StopWithLoop>();

    std::list<Worker> started(1);
    Worker& worker = started.front();
    const std::lock_guard lock(mutex_);
    if (stopping_) throw Core::InvalidOperationError("The network is shutting down");
    workers_.remove_if([](const Worker& other) { return other.finished.load(); });
    worker.thread = std::jthread([&finished = worker.finished, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            Core::Unhandled::Report(std::current_exception(), "network worker");
        }
        // A finished worker is joined under the lock, which the destructors of what it captured may need.
        work = nullptr;
        finished = true;
    });
    workers_.splice(workers_.end(), started);
}

void NetWorkers::Stop() {
    std::list<Worker> running;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        running.swap(workers_);
    }
    running.clear();
    stopping_ = false;
}

}  // namespace Engine
