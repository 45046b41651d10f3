#include "foundation/timers/timer_event.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace Tarn::Timers {

TimerEvent::TimerEvent(std::function<void()> action, float delay, float interval, int count, bool timeScale)
    : action_(std::move(action)),
      delay_(std::max(delay, 0.0F)),
      interval_(std::max(interval, 0.0F)),
      count_(std::max(count, 0)),
      timeScale_(timeScale) {}

void TimerEvent::Update() {
    _time += timeScale_ ? Engine::Time::Delta() : Engine::Time::RealDelta();
    try {
        if (IsDue()) DoAction();
    } catch (...) {
        EndIfCounted();  // A firing that fails is still a firing.
        throw;
    }
    EndIfCounted();
}

bool TimerEvent::IsDue() {
    if (delay_ > 0) {
        if (_time < delay_) return false;
        delay_ = -1;
        if (count_ != 1) _time = interval_;
        return count_ == 1;
    }
    if (_time < interval_) return false;
    _time = 0;
    return true;
}

void TimerEvent::EndIfCounted() {
    if (count_ >= 1 && _count >= count_) enable_ = false;
}

void TimerEvent::Start() {
    _time = 0;
    _count = 0;
    enable_ = true;
}

void TimerEvent::DoAction() {
    ++_count;
    if (action_) action_();
}

}  // namespace Tarn::Timers
