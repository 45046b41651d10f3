#include "ui/debug/stopwatch_util.h"

#include "foundation/util/idictionary_extension.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "ui/markup/markup_extension.h"

namespace Tarn::DebugTool::StopwatchUtil {
namespace {

void Log(float time) {
    Core::Log::Info(MarkupExtension::ToMarkup("[Stopwatch Test]", Engine::Color::Yellow()) + " " +
                    Core::DateTime::LocalNow().ToText("u") + "\t" + Core::Number::ToText(time));
}

float Report(double milliseconds, bool log) {
    const auto time = static_cast<float>(milliseconds);
    if (log) Log(time);
    return time;
}

}  // namespace

void Start(int key) {
    Util::IDictionaryExtension::GetOrAdd(Dic, key).Restart();
}

float Stop(int key, bool log) {
    const auto entry = Dic.extract(key);
    if (!entry) throw Core::KeyNotFoundError("The stopwatch " + std::to_string(key) + " is not running");
    return Report(entry.mapped().ElapsedMilliseconds(), log);
}

float TestOnce(const std::function<void()>& action, bool log) {
    if (!action) return 0;
    Stopwatch.Restart();
    const Core::Stopwatch started = Stopwatch;
    action();
    Stopwatch = started;  // A timing inside the action has restarted it.
    Stopwatch.Stop();
    return Report(Stopwatch.ElapsedMilliseconds(), log);
}

float TestCount(const std::function<void()>& action, int count, bool log) {
    double sum = 0;
    for (int run = 0; run < count; ++run) sum += TestOnce(action, false);
    return Report(sum, log);
}

float TestAverage(const std::function<void()>& action, int count, bool log) {
    return Report(TestCount(action, count, false) / static_cast<float>(count), log);
}

}  // namespace Tarn::DebugTool::StopwatchUtil
