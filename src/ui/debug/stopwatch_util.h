#pragma once

#include <functional>
#include <map>

#include "platform/core/stopwatch.h"

/// Quick timings, in milliseconds of real time. With `log` the result is also written to the log. Main thread only.
namespace Tarn::DebugTool::StopwatchUtil {

/// The stopwatches between Start and Stop, by key.
inline std::map<int, Core::Stopwatch> Dic;

/// The one that the Test operations use.
inline Core::Stopwatch Stopwatch;

/// Starts the key's stopwatch from zero.
void Start(int key);

/// Stops it and frees the key. Throws Core::KeyNotFoundError for a key that is not running.
float Stop(int key, bool log = true);

/// One run of the action, which may itself time something. Without an action it gives 0 and logs nothing.
float TestOnce(const std::function<void()>& action, bool log = true);

/// The sum and the mean of `count` runs.
float TestCount(const std::function<void()>& action, int count, bool log = true);
float TestAverage(const std::function<void()>& action, int count, bool log = true);

}  // namespace Tarn::DebugTool::StopwatchUtil
