#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Core {

template <class T>
class TypeBuilder;

/// Which clock a date-time was read from.
enum class TimeKind { Unspecified, Utc, Local };

/// A reading of a clock in the years 1 to 9999, as ticks of 100 ns since 0001-01-01 00:00. Comparison and subtraction
/// look at the readings alone, whatever their kinds. Whatever would leave the range throws ArgumentRangeError.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, TimeKind kind = TimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             TimeKind kind = TimeKind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max();

    /// 1970-01-01 00:00 UTC.
    static DateTime UnixEpoch();

    static DateTime UtcNow();
    static DateTime LocalNow();

    /// Reads "MM/dd/yyyy" or "yyyy-MM-dd" (with either separator), then optionally a blank or "T" and "HH:mm", ":ss", a
    /// fraction, "AM" or "PM", and a zone ("Z", "+08:00"). A time with a zone becomes local. Throws FormatError.
    static DateTime Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    TimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;  ///< From 1.
    int Day() const;    ///< From 1.
    int Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
    int Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
    int Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
    int Millisecond() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

    /// The midnight that began this day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(std::int64_t seconds) const;

    /// The same moment on the other clock, by the device's zone at that date. An unspecified reading is taken to come
    /// from the opposite clock.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// Fills in runs of y, M, d, H, m, s and f (fractions of a second) and copies the rest. The empty pattern is
    /// "MM/dd/yyyy HH:mm:ss", and "u" is "yyyy-MM-dd HH:mm:ssZ".
    std::string ToText(std::string_view pattern = {}) const;

    /// The ticks from `b` to `a`.
    friend std::int64_t operator-(DateTime a, DateTime b) { return a.ticks_ - b.ticks_; }
    friend std::weak_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }

    static void Describe(TypeBuilder<DateTime>& type);

private:
    std::int64_t ticks_ = 0;
    TimeKind kind_ = TimeKind::Unspecified;
};

}  // namespace Core
