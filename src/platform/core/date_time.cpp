/*
 * Turns calendar fields, text and the system clock into a count of 100 ns ticks, and back into
 * fields and text. Field input and arithmetic end in the tick constructor, which refuses a count
 * outside the range, while zone conversions clamp to it. Parse matches the text and hands the
 * groups to FromGroups, whose ArgumentRangeError it turns into a FormatError. Calendar work is
 * left to std::chrono, whose days start at 1970, so kDaysBeforeEpoch links the two scales.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/reflection.h"
#include "platform/core/regex.h"
#include "platform/core/text.h"

namespace Core {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeEpoch = 719'162;
constexpr std::int64_t kEpochTicks = kDaysBeforeEpoch * DateTime::kTicksPerDay;
// The last tick of 9999-12-31: the years 1 to 9999 have 3,652,059 days, and the first tick is 0.
constexpr std::int64_t kMaxTicks = 3'652'059 * DateTime::kTicksPerDay - 1;
constexpr std::size_t kFractionDigits = 7;

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentRangeError("There is no such date and time in the years 1 to 9999");
}

int Within(int value, int lowest, int highest) {
    if (value < lowest || value > highest) ThrowOutOfRange();
    return value;
}

// The parts are checked before chrono sees them, since its month and day types hold only small
// values and might turn a larger number into a legal one. What depends on the month, such as 30
// February, is left to ok().
std::int64_t DayNumber(int year, int month, int day) {
    const auto date = chrono::year(Within(year, 1, 9999)) / Within(month, 1, 12) / Within(day, 1, 31);
    if (!date.ok()) ThrowOutOfRange();
    return chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeEpoch;
}

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / DateTime::kTicksPerDay - kDaysBeforeEpoch));
}

/// How many ticks the local clock is ahead of UTC at a moment.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    // Both terms are divided before the subtraction, so that for a non-negative utcTicks a moment
    // before 1970 also rounds down to its second, not towards 1970.
    const std::time_t moment = utcTicks / DateTime::kTicksPerSecond - kEpochTicks / DateTime::kTicksPerSecond;
    std::tm local{};
    // POSIX does not require localtime_r to read the zone settings itself, so they are loaded
    // here.
    tzset();
    localtime_r(&moment, &local);
    return local.tm_gmtoff * DateTime::kTicksPerSecond;
}

// Near either end of the range a zone shift stops at the limit and does not throw: the last tick
// of 9999 in UTC stays the last tick on a local clock ahead of it.
DateTime Clamped(std::int64_t ticks, TimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), kind);
}

/// The groups of the pattern in Parse.
enum Group { kFirst = 1, kMiddle, kLast, kHour, kMinute, kSecond, kFraction, kHalf, kZone, kZoneHours, kZoneMinutes };

DateTime FromGroups(const std::vector<std::string>& groups) {
    // A group that gives no number counts as 0, so a date alone means midnight and missing seconds
    // mean :00.
    const auto number = [&](Group group) { return Number::TryParse<int>(groups[group]).value_or(0); };
    int hour = number(kHour);
    // With AM or PM the hour must be 0 to 12, and 12 counts as 0 before the half is added: 12 AM
    // gives 0, 12 PM gives 12 and 1 PM gives 13.
    if (!groups[kHalf].empty())
        hour = Within(hour, 0, 12) % 12 + (Text::EqualsIgnoreCase(groups[kHalf], "PM") ? 12 : 0);
    std::string fraction = groups[kFraction];
    // Seven digits make the fraction a count of ticks: "5" becomes 5000000, half a second. Further
    // digits are cut off, not rounded.
    fraction.resize(kFractionDigits, '0');

    // Both orders of the date fill the same three groups, so the length of the first one tells
    // them apart.
    const bool yearFirst = groups[kFirst].size() == 4;
    const DateTime reading = DateTime(number(yearFirst ? kFirst : kLast), number(yearFirst ? kMiddle : kFirst),
                                      number(yearFirst ? kLast : kMiddle), hour, number(kMinute), number(kSecond))
                                 .AddTicks(Number::Parse<int>(fraction));
    if (groups[kZone].empty()) return reading;
    const int minutes = Within(number(kZoneHours), 0, 14) * 60 + Within(number(kZoneMinutes), 0, 59);
    // A zone ahead of UTC is subtracted to reach UTC: "+08:00" gives 480 minutes and adds -28800
    // seconds. The reading is still Unspecified, which ToLocal takes as UTC.
    return reading.AddSeconds((groups[kZone].starts_with('-') ? 60 : -60) * minutes).ToLocal();
}

std::string FillRun(DateTime time, std::string_view run) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        // One or two letters give the year within its century, so 2005 is "05" for "yy"; longer
        // runs give the full year.
        case 'y': return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f':
            // The fraction is padded to seven digits before the cut, which keeps its leading
            // zeros: 123,456 ticks under "fff" give "012". A run longer than seven still yields
            // seven digits.
            return fmt::format("{:0{}}", time.Ticks() % DateTime::kTicksPerSecond, kFractionDigits)
                .substr(0, run.size());
        default: return std::string(run);
    }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, TimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
}

// Each part has its own limit, so hour 24 or second 60 throws and does not roll over into the next
// day or minute.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, TimeKind kind)
    : DateTime(DayNumber(year, month, day) * kTicksPerDay + Within(hour, 0, 23) * kTicksPerHour +
                   Within(minute, 0, 59) * kTicksPerMinute + Within(second, 0, 59) * kTicksPerSecond,
               kind) {}

DateTime DateTime::Max() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kEpochTicks, TimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    using Tick = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return UnixEpoch().AddTicks(chrono::floor<Tick>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::LocalNow() {
    return UtcNow().ToLocal();
}

DateTime DateTime::Parse(std::string_view text) {
    // The (?| group gives its alternatives the same group numbers, on which the Group enum relies:
    // a new capture in the pattern shifts the ones after it.
    static const Regex pattern(
        R"((?i)^(?|([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})|([0-9]{1,2})[-/]([0-9]{1,2})[-/]([0-9]{4})))"
        R"((?:(?:T| +)([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]+))?)?)"
        R"( *([AP]M)? *(Z|[-+]([0-9]{2}):?([0-9]{2}))?)?$)");
    try {
        const std::vector<std::string> groups = pattern.Groups(Text::Trim(text));
        if (!groups.empty()) return FromGroups(groups);
    } catch (const ArgumentRangeError&) {
        // The text had the shape of a date but an impossible value, such as 02/30/2024. The range
        // error goes along as the cause.
        throw FormatError(fmt::format("'{}' is not a valid date", text), std::current_exception());
    }
    throw FormatError(fmt::format("'{}' is not a date", text));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Only the upper side needs a check before the addition: ticks_ is never negative, so no
    // negative argument can overflow the sum, and the constructor rejects a result below 0.
    if (ticks > kMaxTicks) ThrowOutOfRange();
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    constexpr std::int64_t kMaxSeconds = kMaxTicks / kTicksPerSecond;
    // Keeps the multiplication within 64 bits.
    if (seconds < -kMaxSeconds || seconds > kMaxSeconds) ThrowOutOfRange();
    return AddTicks(seconds * kTicksPerSecond);
}

DateTime DateTime::ToLocal() const {
    return kind_ == TimeKind::Local ? *this : Clamped(ticks_ + ZoneOffset(ticks_), TimeKind::Local);
}

// Suppose the offset goes from -5 to -4 hours at 07:00 UTC. For the local reading 03:30 that day,
// the first lookup gives -5 and the guess 08:30 UTC; the offset there is -4, so the result is
// 07:30 UTC.
DateTime DateTime::ToUtc() const {
    // The offset depends on the moment sought; the first guess brings it to the right side of a change of the clocks.
    return kind_ == TimeKind::Utc ? *this : Clamped(ticks_ - ZoneOffset(ticks_ - ZoneOffset(ticks_)), TimeKind::Utc);
}

std::string DateTime::ToText(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    // The Z is plain copied text: the reading is written as it stands, without a conversion to
    // UTC.
    if (pattern == "u") pattern = "yyyy-MM-dd HH:mm:ssZ";
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated, so "MM/dd" splits into "MM", "/" and "dd". At the last
        // run the search finds nothing and substr takes the rest.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FillRun(*this, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

void DateTime::Describe(TypeBuilder<DateTime>& type) {
    type.Name("Core.DateTime").ValueType();
    type.ConvertsFrom<std::string>([](const std::string& text) { return Parse(text); });
}
[[maybe_unused]] static const bool kRegistered = Types::Register(TypeOf<DateTime>(), "Core");

}  // namespace Core
