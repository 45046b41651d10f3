#include "foundation/timers/timer.h"

#include "foundation/util/time_util.h"

namespace Tarn::Timers {

int Timer::Delay(Action action, float delay, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, 0, 1, timeScale);
}

int Timer::Delay(Action action, float delay, float interval, int count, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, count, timeScale);
}

int Timer::Delay(Action action, float delay, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, 0, timeScale);
}

int Timer::Interval(Action action, float interval, int count, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0, interval, count, timeScale);
}

int Timer::Interval(Action action, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0, interval, 0, timeScale);
}

int Timer::UpdateTimer(Action action, int hour, int count) {
    const auto delay = static_cast<float>(Util::TimeUtil::GetSecondsToNextHour(hour, Core::DateTime::LocalNow));
    return CreateTimerEvent(std::move(action), delay, Util::TimeUtil::SecondsForOneDay, count, false);
}

int Timer::CreateTimerEvent(Action action, float delay, float interval, int count, bool timeScale) {
    auto timer = std::make_shared<TimerEvent>(std::move(action), delay, interval, count, timeScale);
    TimerEventDic.emplace(timer->Key(), timer);
    return timer->Key();
}

std::shared_ptr<TimerEvent> Timer::GetTimerEvent(int key) const {
    const auto found = TimerEventDic.find(key);
    if (found == TimerEventDic.end()) throw Core::KeyNotFoundError("There is no timer " + std::to_string(key));
    return found->second;
}

void Timer::Stop(int key) {
    const std::shared_ptr<TimerEvent> timer = GetTimerEvent(key);
    TimerEventDic.erase(key);
}

void Timer::Stop(const std::vector<int>& keys) {
    for (const int key : keys) Stop(key);
}

void Timer::StopAll() {
    const auto stopped = std::exchange(TimerEventDic, {});
}

void Timer::OnFrame() {
    // The timers are shared, so a second Timer in the scene must not advance them again.
    if (Instance != this) return;
    RemoveKeys.clear();
    // The walk goes by key, so whatever an action adds or removes, no other timer is skipped.
    for (auto next = TimerEventDic.begin(); next != TimerEventDic.end();) {
        const std::shared_ptr<TimerEvent> timer = next->second;
        if (timer->Enable()) {
            timer->Update();
        } else {
            RemoveKeys.push_back(timer->Key());
        }
        next = TimerEventDic.upper_bound(timer->Key());
    }
    for (const int key : RemoveKeys) TimerEventDic.erase(key);
}

void Timer::Describe(Core::TypeBuilder<Timer>& type) {
    type.Name("Tarn.Timers.Timer").Base<ComponentSingleton>();
}

REGISTER_TYPE(Timer);

}  // namespace Tarn::Timers
