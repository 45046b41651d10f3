#include "foundation/util/time_util.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/number.h"

using Core::DateTime;

namespace Tarn::Util::TimeUtil {
namespace {

constexpr bool UseUtcTime = true;

DateTime StartTime() {
    static const DateTime start = DateTime::UnixEpoch().ToLocal();
    return start;
}

std::int64_t SecondsBetween(DateTime from, DateTime to) {
    return (to - from) / DateTime::kTicksPerSecond;
}

}  // namespace

DateTime Now() {
    return UseUtcTime ? DateTime::UtcNow() : DateTime::LocalNow();
}

std::int64_t NowTimeStamp() {
    return DateTime2TimeStamp(Now());
}

DateTime TimeStamp2DateTime(std::int64_t timeStamp) {
    return StartTime().AddSeconds(timeStamp);
}

std::int64_t DateTime2TimeStamp(DateTime dt) {
    return SecondsBetween(StartTime(), dt);
}

int Year() {
    return Now().Year();
}

int Month() {
    return Now().Month();
}

int Day() {
    return Now().Day();
}

int Hour() {
    return Now().Hour();
}

int Minute() {
    return Now().Minute();
}

int Second() {
    return Now().Second();
}

int Millisecond() {
    return Now().Millisecond();
}

std::int64_t GetSecondsToNextHour(int hour, DateTime (*clock)()) {
    constexpr int kLastHour = 23;
    hour = std::clamp(hour, 0, kLastHour);
    const DateTime now = clock();
    const DateTime day = now.Date().AddSeconds(now.Hour() >= hour ? SecondsForOneDay : 0);
    return SecondsBetween(clock(), day.AddSeconds(hour * SecondsForOneHour));
}

std::int64_t GetSecondsToNextDay() {
    return GetSecondsToNextHour(0);
}

}  // namespace Tarn::Util::TimeUtil

namespace TimeUtil {
namespace {

/// Each part has the sign of the whole.
struct Duration {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

Duration PartsOf(double value) {
    constexpr int kMillisecondPlaces = 3;
    const auto total = Core::Number::Saturate<std::int64_t>(Core::Number::RoundHalfAway(value, kMillisecondPlaces));
    return {total / SecondsForOneDay, total % SecondsForOneDay / SecondsForOneHour,
            total % SecondsForOneHour / SecondsForOneMinute, total % SecondsForOneMinute};
}

std::string TwoDigits(std::int64_t part) {
    return Core::Number::Format(part, "00");
}

}  // namespace

std::string ToTimeString(float value) {
    const Duration time = PartsOf(value);
    return (time.hours > 0 ? TwoDigits(time.hours) + ":" : "") + TwoDigits(time.minutes) + ":" +
           TwoDigits(time.seconds);
}

std::string ToVideoTimeString(float value) {
    const Duration time = PartsOf(value);
    return time.hours > 0 ? fmt::format("{}HOUR", time.hours) : fmt::format("{}MIN", time.minutes);
}

std::string ToTimeStrings(int value) {
    const Duration time = PartsOf(value);
    if (time.days > 0) return fmt::format("{}D{}H{}M", time.days, time.hours, time.minutes);
    if (time.hours > 0) return fmt::format("{}H{}M{}S", time.hours, time.minutes, time.seconds);
    return fmt::format("{}M{}S", time.minutes, time.seconds);
}

}  // namespace TimeUtil
