#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/components/component_singleton.h"
#include "foundation/timers/timer_event.h"

namespace Tarn::Timers {

/// The timers of the whole run, advanced once a frame by the instance while it exists; any other Timer does nothing.
/// They belong to no scene object, so stop those whose actions use one. Each creating operation returns the new timer's
/// key.
///
/// An action may create and stop timers. One that throws ends the frame's pass; the later timers wait for the next.
class Timer : public ComponentSingleton<Timer> {
public:
    using Action = std::function<void()>;

    /// Once, after `delay`.
    int Delay(Action action, float delay, bool timeScale = true);

    /// In the frame after `delay` has passed and then at the interval: `count` times in all, or without end.
    int Delay(Action action, float delay, float interval, int count, bool timeScale = true);
    int Delay(Action action, float delay, float interval, bool timeScale = true);

    /// After each full interval: `count` times, or without end.
    int Interval(Action action, float interval, int count, bool timeScale = true);
    int Interval(Action action, float interval, bool timeScale = true);

    /// Daily at `hour`:00 local time, in real time; without end for a `count` of 0.
    int UpdateTimer(Action action, int hour, int count = 0);

    /// These throw KeyNotFoundError for a key that is not, or no longer, registered.
    std::shared_ptr<TimerEvent> GetTimerEvent(int key) const;
    void Stop(int key);
    void Stop(const std::vector<int>& keys);
    void StopAll();

    /// Includes those that ended in the last frame.
    int Count() const { return static_cast<int>(TimerEventDic.size()); }

    void OnFrame() override;

    static void Describe(Core::TypeBuilder<Timer>& type);

private:
    static int CreateTimerEvent(Action action, float delay, float interval, int count, bool timeScale);

    /// Keys only grow, so this is also the order of creation.
    static inline std::map<int, std::shared_ptr<TimerEvent>> TimerEventDic;
    static inline std::vector<int> RemoveKeys;
};

}  // namespace Tarn::Timers
