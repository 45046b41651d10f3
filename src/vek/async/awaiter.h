#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/task.h"

namespace Vek::Async {

/// What Awaiter and AwaiterOf share. A Core::Task coroutine can `co_await` either, and resumes inside Complete.
/// The awaiter must outlive those who wait for it. Not locked.
class AwaiterBase {
public:
    bool IsCompleted() const { return completed_; }
    bool IsCancle() const { return cancelled_; }

    /// Adds something for the next Complete to call.
    void OnCompleted(std::function<void()> continuation) { action_.push_back(std::move(continuation)); }

    /// Drops the continuations: whoever waits now never resumes.
    void Cancle();

protected:
    template <class Owner>
    struct Suspension {
        Owner* awaiter;

        bool await_ready() const { return awaiter->IsCompleted(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) const {
            awaiter->OnCompleted(Core::Resumer(coroutine));
        }
        auto await_resume() const { return awaiter->GetResult(); }
    };

    void Release();

private:
    std::vector<std::function<void()>> action_;
    bool completed_ = false;
    bool cancelled_ = false;
};

/// A wait that other code ends by hand.
class Awaiter : public AwaiterBase {
public:
    /// Calls the continuations in the order in which they were added, and forgets them.
    void Complete() { Release(); }
    void GetResult() const {}

    Awaiter& GetAwaiter() { return *this; }
    Suspension<Awaiter> operator co_await() { return {this}; }
};

/// An Awaiter with a result.
template <class T>
class AwaiterOf : public AwaiterBase {
public:
    void Complete(T result) {
        result_ = std::move(result);
        Release();
    }

    /// A default T until it is completed.
    const T& GetResult() const { return result_; }

    AwaiterOf& GetAwaiter() { return *this; }
    Suspension<AwaiterOf> operator co_await() { return {this}; }

private:
    T result_{};
};

}  // namespace Vek::Async
