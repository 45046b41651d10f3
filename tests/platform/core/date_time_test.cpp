/*
 * Checks date arithmetic at the edges of the calendar, conversion between UTC and local time, and
 * the reading of dates from text. A date outside the range raises ArgumentRangeError, while
 * unreadable text raises FormatError.
 */
#include "platform/core/date_time.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace Core {
namespace {

TEST(DateTimeTest, FollowsTheCalendarFromYearOneTo9999) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Min().ToText(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Max().ToText("yyyy-M-d HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1).ToText("u"), "2024-02-29 00:00:00Z");
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentRangeError);
    EXPECT_THROW(DateTime::Max().AddTicks(1), ArgumentRangeError);
    // So many seconds overflow 64 bits once scaled to ticks, and this too has to surface as a
    // range error.
    EXPECT_THROW(DateTime::Max().AddSeconds(INT64_MIN), ArgumentRangeError);
}

TEST(DateTimeTest, UsesTheZoneOffsetOfTheDate) {
    // Fixes the zone, whatever the machine uses: UTC+1, and UTC+2 from the last Sunday of March to
    // the last of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(DateTime(2024, 1, 1, 12).ToLocal().Hour(), 13);
    // Converting twice adds the offset once: 12 + 2 = 14.
    EXPECT_EQ(DateTime(2024, 7, 1, 12).ToLocal().ToLocal().Hour(), 14);
    // Half an hour before the clocks change, the winter offset still applies.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUtc(), DateTime(2024, 3, 31, 0, 30));
    // 12:00 at -02:30 is 14:30 UTC, which is 15:30 local time.
    EXPECT_EQ(DateTime::Parse("2024-01-01T12:00:00-02:30"), DateTime(2024, 1, 1, 15, 30));
}

TEST(DateTimeTest, ParsesBothOrders) {
    const DateTime time(2020, 3, 4, 17, 6, 7);
    for (const char* text : {"03/04/2020 17:06:07", " 2020-03-04T17:06:07", "3/4/2020 5:06:07 pm"}) {
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    }
    EXPECT_EQ(DateTime::Parse("2020/3/4"), time.Date());
    EXPECT_EQ(DateTime::Parse("2020-03-04 17:06:07.25").Millisecond(), 250);
    for (const char* text : {"", "13/01/2020", "2020-01-01 24:00", "2020-01-01 noon"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace Core
