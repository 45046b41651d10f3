#include "platform/core/dispatcher.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/diagnostics.h"
#include "platform/core/task.h"

namespace Core::Dispatcher {
namespace {

using Work = std::function<void()>;

/// Takes the work by value so that whatever it captured is released here, outside any lock.
void RunLogged(Work work) {
    try {
        work();
    } catch (...) {
        Unhandled::Report(std::current_exception());
    }
}

class MainQueue {
public:
    void Post(Work work) {
        const std::lock_guard lock(mutex_);
        posted_.push_back(std::move(work));
    }

    void PostAfter(double seconds, Work work) {
        const std::lock_guard lock(mutex_);
        delayed_.emplace(seconds > 0 ? now_ + seconds : now_, std::move(work));
    }

    std::vector<Work> TakeDue(double now) {
        const std::lock_guard lock(mutex_);
        now_ = now;
        std::vector<Work> due;
        while (!delayed_.empty() && delayed_.begin()->first <= now) {
            due.push_back(std::move(delayed_.extract(delayed_.begin()).mapped()));
        }
        return due;
    }

    std::vector<Work> TakePosted() {
        const std::lock_guard lock(mutex_);
        return std::exchange(posted_, {});
    }

    void Reset() {
        // Declared before the lock: destroying work may post more.
        std::vector<Work> posted;
        std::multimap<double, Work> delayed;
        const std::lock_guard lock(mutex_);
        posted.swap(posted_);
        delayed.swap(delayed_);
        now_ = 0;
    }

private:
    std::mutex mutex_;
    std::vector<Work> posted_;
    std::multimap<double, Work> delayed_;
    double now_ = 0;
};

class WorkerPool {
public:
    void Post(Work work) {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        if (queue_.size() > idle_ && workers_.size() < kMaxWorkers) workers_.emplace_back([this] { Serve(); });
        wake_.notify_one();
    }

    /// Returns once the queue is empty and every worker has ended, including any that the last work started.
    void Drain() {
        std::unique_lock lock(mutex_);
        draining_ = true;
        wake_.notify_all();
        while (!workers_.empty()) {
            std::thread worker = std::move(workers_.back());
            workers_.pop_back();
            lock.unlock();
            worker.join();
            lock.lock();
        }
        draining_ = false;
    }

private:
    static constexpr std::size_t kMaxWorkers = 32;

    void Serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return draining_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;
            Work work = std::exchange(queue_.front(), nullptr);
            queue_.pop_front();
            lock.unlock();
            RunLogged(std::move(work));
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Work> queue_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool draining_ = false;
};

// Neither queue is ever destroyed: destructors of other statics may still post.
MainQueue& Main() {
    static auto& queue = *new MainQueue;
    return queue;
}

WorkerPool& Pool() {
    static auto& pool = *new WorkerPool;
    return pool;
}

// Settles which thread is the main one before a second can exist.
[[maybe_unused]] const bool kMainThreadKnown = IsMainThread();

}  // namespace

bool IsMainThread() {
    static const std::thread::id main = std::this_thread::get_id();
    return std::this_thread::get_id() == main;
}

void Post(Work work) {
    Main().Post(std::move(work));
}

void PostAfter(double seconds, Work work) {
    Main().PostAfter(seconds, std::move(work));
}

void PostToPool(Work work) {
    // Registered at first use, so that it runs while the statics that existed by then are still alive.
    [[maybe_unused]] static const int drainAtExit = std::atexit([] { Pool().Drain(); });
    Pool().Post(std::move(work));
}

void Pump(double realSeconds) {
    for (Work& work : Main().TakeDue(realSeconds)) RunLogged(std::move(work));
    for (Work& work : Main().TakePosted()) RunLogged(std::move(work));
}

void Shutdown() {
    Pool().Drain();
    Detail::TaskFrame::DestroyAll();
    Pool().Drain();  // The destructors of the frames' variables may have started more.
    Main().Reset();
}

}  // namespace Core::Dispatcher
