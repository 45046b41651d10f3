/*
 * Checks the texts for durations, the conversion between timestamps and local times, and the wait
 * until a given hour. Timestamps count from a base that is fixed at first use, so the order of the
 * time zone changes matters.
 */
#include "foundation/util/time_util.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace {

using Core::DateTime;

TEST(TimeUtilTest, WritesDurations) {
    // Whole days drop out, so 90000 - 86400 = 3600 reads as one hour. 59.9996 rounds up to 60.000
    // at millisecond precision, while 59.9 is cut to 59.
    const std::pair<float, const char*> cases[] = {{5, "00:05"},     {75, "01:15"},       {3725, "01:02:05"},
                                                   {86400, "00:00"}, {90000, "01:00:00"}, {59.9996f, "01:00"},
                                                   {59.9f, "00:59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::ToTimeString(seconds), text);
    EXPECT_EQ(TimeUtil::ToVideoTimeString(3725), "1HOUR");
    EXPECT_EQ(TimeUtil::ToVideoTimeString(125), "2MIN");
    // 90061 is 86400 + 3600 + 60 + 1; once there are days, the seconds are left out.
    EXPECT_EQ(TimeUtil::ToTimeStrings(90061), "1D1H1M");
    EXPECT_EQ(TimeUtil::ToTimeStrings(3725), "1H2M5S");
    EXPECT_EQ(TimeUtil::ToTimeStrings(0), "0M0S");
}

TEST(TimeUtilTest, StampsCountFromTheLocalReadingOfTheEpochAtFirstUse) {
    // POSIX writes the offset with the opposite sign, so this zone is eight hours ahead of UTC. It
    // must be set before the first conversion in the process.
    setenv("TZ", "CST-8", 1);
    const DateTime start = TimeUtil::TimeStamp2DateTime(0);
    EXPECT_EQ(start, DateTime(1970, 1, 1, 8));
    EXPECT_EQ(start.Kind(), Core::TimeKind::Local);

    setenv("TZ", "UTC0", 1);
    // 19 million ticks of 100 ns are 1.9 seconds, cut toward zero on both sides. The zone is UTC
    // by now, yet the base stays at 08:00.
    EXPECT_EQ(TimeUtil::DateTime2TimeStamp(start.AddTicks(19'000'000)), 1);
    EXPECT_EQ(TimeUtil::DateTime2TimeStamp(start.AddTicks(-19'000'000)), -1);
    EXPECT_THROW(TimeUtil::TimeStamp2DateTime(INT64_MAX), Core::ArgumentRangeError);

    const std::time_t before = std::time(nullptr);
    // The base reads 08:00 while the clock now reads UTC, so the stamp is eight hours short of
    // Unix time.
    const std::int64_t unixTime = Tarn::Util::TimeUtil::NowTimeStamp() + 8 * TimeUtil::SecondsForOneHour;
    EXPECT_GE(unixTime, before);
    EXPECT_LE(unixTime, std::time(nullptr) + 1);  // time() may lag by a tick.
}

TEST(TimeUtilTest, NextHourIsTomorrowOnceItHasBegun) {
    const auto tenOClock = [] { return DateTime(2024, 12, 31, 10); };
    // Hours are clamped to 0 to 23: 24 counts as 23, which is 13 hours away, and -3 as midnight,
    // 14 hours away. Hour 10 has just begun, so it means tomorrow.
    for (const auto& [hour, hoursLeft] : {std::pair{11, 1}, {10, 24}, {9, 23}, {24, 13}, {-3, 14}}) {
        EXPECT_EQ(TimeUtil::GetSecondsToNextHour(hour, tenOClock), hoursLeft * 3600) << hour;
    }
}

}  // namespace
