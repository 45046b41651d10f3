#pragma once

#include <functional>

namespace Tarn::Timers {

/// One timer: it fires after a delay, then at an interval, a number of times. Times are seconds, and firings wait for
/// whole frames: each interval counts from the frame of the firing before.
class TimerEvent {
public:
    /// Negative values count as 0. With an empty action a firing only counts.
    TimerEvent(std::function<void()> action, float delay, float interval, int count = 1, bool timeScale = true);

    /// Unique within the run, from 0.
    int Key() const { return key_; }
    const std::function<void()>& Action() const { return action_; }

    /// False once it has fired Count times or been stopped.
    bool Enable() const { return enable_; }

    /// -1 once it has elapsed.
    float Delay() const { return delay_; }
    float Interval() const { return interval_; }

    /// 0 for an endless timer.
    int Count() const { return count_; }

    /// Whether it follows scaled time rather than real time.
    bool TimeScale() const { return timeScale_; }

    /// One frame's step.
    void Update();

    /// Starts the counting over. An elapsed delay stays elapsed.
    void Start();

    /// Fires at once, outside the schedule.
    void DoAction();
    void Stop() { enable_ = false; }

private:
    bool IsDue();
    void EndIfCounted();

    static inline int _timerKey = 0;

    int key_ = _timerKey++;
    std::function<void()> action_;
    bool enable_ = true;
    float delay_;
    float interval_;
    int count_;
    bool timeScale_;
    double _time = 0;  ///< A float would lose a frame's worth to rounding long before a day is over.
    long long _count = 0;
};

}  // namespace Tarn::Timers
