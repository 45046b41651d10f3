#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"

/// The clock, and stamps: whole seconds since the reading that the local clock had at 1970-01-01 00:00 UTC. That
/// reading is fixed at first use. Fractions of a second are cut off toward zero.
namespace Tarn::Util::TimeUtil {

inline constexpr std::int64_t SecondsForOneMinute = 60;
inline constexpr std::int64_t SecondsForOneHour = 3600;
inline constexpr std::int64_t SecondsForOneDay = SecondsForOneHour * 24;
inline constexpr std::int64_t SecondsForOneYear = SecondsForOneDay * 365;

/// The UTC clock.
Core::DateTime Now();

/// The stamp of Now. As that is a UTC reading, it is the Unix time less the zone's offset in 1970.
std::int64_t NowTimeStamp();

/// A local date-time. Throws Core::ArgumentRangeError outside the years 1 to 9999.
Core::DateTime TimeStamp2DateTime(std::int64_t timeStamp);

std::int64_t DateTime2TimeStamp(Core::DateTime dt);

/// The fields of Now.
int Year();
int Month();
int Day();
int Hour();
int Minute();
int Second();
int Millisecond();

/// The seconds until `clock` next reads `hour`:00:00, with `hour` held within 0 to 23. On the hour, that is a full day.
std::int64_t GetSecondsToNextHour(int hour, Core::DateTime (*clock)() = Now);

/// The seconds until midnight.
std::int64_t GetSecondsToNextDay();

}  // namespace Tarn::Util::TimeUtil

/// The same clock operations, and short texts for a number of seconds, which is first rounded to milliseconds.
namespace TimeUtil {

using namespace Tarn::Util::TimeUtil;

/// "01:15", or "01:02:05" from one hour on. Whole days are dropped.
std::string ToTimeString(float value);

/// "2MIN", or "1HOUR" from one hour on. Whole days are dropped.
std::string ToVideoTimeString(float value);

/// "1M5S", "1H2M5S" or "1D1H1M".
std::string ToTimeStrings(int value);

}  // namespace TimeUtil
