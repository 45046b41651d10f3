#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class RoutineRun;

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, Condition };
    Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

/// These three resume after the OnFrame hooks of a later frame, so even zero seconds wait for the next frame.
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait Seconds(double scaledSeconds) {
    return {Wait::Kind::Seconds, scaledSeconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Resumes when this frame has been drawn, before it is shown.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Goes on at once if the condition holds, else tests it once a frame. Capture with [&]: the routine's locals outlive
/// the wait, and GCC 12 destroys by-value captures inside a co_await expression twice.
template <class F>
Wait Until(F condition) {
    static_assert(std::is_trivially_destructible_v<F>, "Capture by reference");
    return {Wait::Kind::Condition, 0, condition};
}

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    /// False once it has ended or been stopped, and for an empty handle.
    bool IsRunning() const;

    /// A routine may stop itself: it then runs on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

/// A coroutine that the frame loop resumes. It does nothing until Behaviour::StartRoutine runs it, or another awaits
/// it.
///
/// It can `co_await` a Wait; a Routine, which runs nested and passes its exception on; or the RoutineHandle of one that
/// runs by itself. Pass arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame_); }

    /// The same text for all routines made by one function, whatever their arguments, and another for any other.
    std::string Origin() const;

private:
    friend class RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

class Routine::promise_type {
public:
    class Awaiter {
    public:
        Awaiter(promise_type& promise, bool ready) : promise_(&promise), ready_(ready) {}
        bool await_ready() const { return ready_; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;

    private:
        promise_type* promise_;
        bool ready_;
    };

    Routine get_return_object(std::source_location origin = std::source_location::current()) {
        origin_ = origin;
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(Routine&& nested);
    Awaiter await_transform(const RoutineHandle& other);

private:
    friend class Routine;
    friend class RoutineRun;

    RoutineRun* run_ = nullptr;
    std::exception_ptr error_;  ///< Its own when it has ended, else that of the nested routine that it waited for.
    std::source_location origin_;
};

}  // namespace Engine
