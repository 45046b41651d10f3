#pragma once

#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/dispatcher.h"

namespace Core {

template <class T = void>
class Task;

namespace Detail {

/// Whether and how a task ended, and who waits for it.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    TaskOutcome& operator=(const TaskOutcome&) = delete;
    ~TaskOutcome();

    bool IsCompleted() const;
    void Await(std::function<void()> continuation);

    /// Blocks until completed, then throws the task's error if it has one.
    void Wait();

    /// Calls `storeResult`, if given, and releases the waiters. Throws InvalidOperationError the second time.
    void Complete(std::exception_ptr error, const std::function<void()>& storeResult = {});

private:
    struct Waiter {
        std::function<void()> continuation;
        void (*post)(std::function<void()>);
    };

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<Waiter> waiters_;
    std::exception_ptr error_;
    bool completed_ = false;
    bool observed_ = false;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<T> result;
};

template <>
struct TaskState<void> : TaskOutcome {};

/// Keeps a task coroutine on a list for as long as it lives, so that those left waiting at the end can be destroyed.
class TaskFrame {
public:
    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame();

    std::function<void()> Resumer() const;
    static void DestroyAll();

protected:
    void Enlist(std::coroutine_handle<> coroutine);

private:
    std::uint64_t id_ = 0;
};

[[noreturn]] void ThrowEmptyTask();

}  // namespace Detail

/// For the await_suspend of an awaitable: a function that resumes the suspended Task coroutine on the thread that calls
/// it, or does nothing if Dispatcher::Shutdown has destroyed the coroutine meanwhile.
template <class Promise>
std::function<void()> Resumer(std::coroutine_handle<Promise> coroutine) {
    return coroutine.promise().Resumer();
}

/// The producing side of a task that is completed by hand, once, from any thread. Copies share the task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    /// Completes the task, with no argument if T is void. Throws InvalidOperationError if it has completed already.
    template <class... Result>
    void SetResult(Result&&... result) const {
        if constexpr (std::is_void_v<T>) {
            static_assert(sizeof...(Result) == 0);
            state_->Complete(nullptr);
        } else {
            state_->Complete(nullptr, [&] { state_->result.emplace(std::forward<Result>(result)...); });
        }
    }

    void SetError(std::exception_ptr error) const { state_->Complete(std::move(error)); }

private:
    std::shared_ptr<Detail::TaskState<T>> state_ = std::make_shared<Detail::TaskState<T>>();
};

namespace Detail {

template <class T>
struct TaskReturn {
    void return_value(T result) { source.SetResult(std::move(result)); }
    TaskSource<T> source;
};

template <>
struct TaskReturn<void> {
    void return_void() { source.SetResult(); }
    TaskSource<void> source;
};

}  // namespace Detail

/// A shared handle to work that ends later, with a T or an error. Dropping the handle does not stop the work; an error
/// that nobody has looked at is logged when the last handle goes.
///
/// A function that returns a Task may be a coroutine; it runs inside the call up to its first wait. Awaiting a
/// completed task goes on at once. Otherwise an await on the main thread resumes there, in a later Dispatcher::Pump,
/// and an await on another thread resumes on a worker.
///
///     Task<> SaveEvery(double seconds) {
///         while (true) {
///             co_await Delay(seconds);
///             co_await RunOnPool(Save);
///         }
///     }
template <class T>
class Task {
public:
    /// No task: it tests false, and any other use throws NullReferenceError.
    Task() = default;

    explicit operator bool() const { return state_ != nullptr; }

    /// Whether it has ended, with a result or an error.
    bool IsCompleted() const { return State().IsCompleted(); }

    /// Blocks until the task ends; returns its result or throws its error. On the main thread, block only for work of
    /// the pool: a task that needs a Pump would never end.
    T Result() const {
        State().Wait();
        if constexpr (!std::is_void_v<T>) return *State().result;
    }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        // The coroutine may end on another thread, taking this handle with it, before Await returns.
        const auto state = state_;
        state->Await(Resumer(coroutine));
    }
    T await_resume() const { return Result(); }

    struct promise_type : Detail::TaskFrame, Detail::TaskReturn<T> {
        promise_type() { Enlist(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return this->source.GetTask(); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->source.SetError(std::current_exception()); }
    };

private:
    friend class TaskSource<T>;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    Detail::TaskState<T>& State() const {
        if (!state_) Detail::ThrowEmptyTask();
        return *state_;
    }

    std::shared_ptr<Detail::TaskState<T>> state_;
};

/// Runs `work`, a copyable callable, on a worker. The task ends with what it returns or throws.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnPool(Work work) {
    TaskSource<T> source;
    Dispatcher::PostToPool([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.SetResult();
            } else {
                source.SetResult(work());
            }
        } catch (...) {
            source.SetError(std::current_exception());
        }
    });
    return source.GetTask();
}

/// A task that ends after `seconds` of the frame loop's real time, whatever the time scale.
Task<> Delay(double seconds);

}  // namespace Core
