/*
 * Reads numbers into decimal digits, rounds them and lays them out without passing through binary
 * floating point. The value is 0.DIGITS times ten to the power of `point`: 12.5 is "125" with
 * point 2. Parse and Round end in DropOuterZeros, which restores the form the other methods rely
 * on: no zeros at either end, and no digits with point 0 for zero. Format reads its pattern into a
 * Layout, rounds a copy and joins the parts.
 */
#include "platform/core/digits.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Core {
namespace {

constexpr int kGroupSize = 3;
constexpr int kDefaultDecimals = 2;
constexpr int kSmallestPlainExponent = -4;

/// Far beyond every number type, yet leaves room to add the length of a text.
constexpr int kExponentLimit = 100'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves on only when the character matches, so calls can be chained as tests.
bool Take(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes a sign if there is one; true for a minus.
bool TakeSign(std::string_view& text) {
    // At most one sign is taken: "+-5" leaves "-5", which is then refused as not starting with a
    // digit.
    return !Take(text, '+') && Take(text, '-');
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view run(text.begin(), std::find_if_not(text.begin(), text.end(), IsDigit));
    text.remove_prefix(run.size());
    return run;
}

int LimitedValue(std::string_view digits) {
    int value = 0;
    // Capped at each step, so the next value * 10 + 9 still fits an int however many digits
    // follow.
    for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kExponentLimit);
    return value;
}

// Zeros at the end go without a trace, but each one in front moves the point: 0.05 arrives as
// "005" with point 1 and leaves as "5" with point -1.
void DropOuterZeros(Digits& number) {
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    const std::size_t zeros = std::min(number.digits.find_first_not_of('0'), number.digits.size());
    number.digits.erase(0, zeros);
    number.point = number.digits.empty() ? 0 : number.point - static_cast<int>(zeros);
}

// Zero has no minus, so -0.001 rounded to two decimals prints as 0.00.
std::string SignOf(const Digits& number) {
    return number.negative && !number.digits.empty() ? "-" : "";
}

std::string WithPoint(const std::string& fraction) {
    return fraction.empty() ? "" : "." + fraction;
}

/// What a fixed-point pattern asks for.
struct Layout {
    std::string_view prefix;
    std::string_view suffix;
    int wholeWidth = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

[[noreturn]] void RejectPattern(std::string_view pattern) {
    throw FormatError(fmt::format("'{}' is not a pattern for this number", pattern));
}

Layout ReadLayout(std::string_view pattern) {
    constexpr auto kNone = std::string_view::npos;
    if (const auto standard = LetterPattern::Parse(pattern)) {
        if (standard->letter != 'F' && standard->letter != 'N' && standard->letter != 'P') RejectPattern(pattern);
        const int decimals = standard->precision.value_or(kDefaultDecimals);
        // The percent sign in the suffix also makes Format multiply by 100.
        return {"", standard->letter == 'P' ? " %" : "", 1, decimals, decimals, standard->letter != 'F'};
    }
    const std::size_t begin = pattern.find_first_of("0#.");
    if (begin == kNone) RejectPattern(pattern);
    const std::size_t end = std::min(pattern.find_first_not_of("0#,.", begin), pattern.size());
    const std::string_view body = pattern.substr(begin, end - begin);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    // Placeholders must form one block, with no comma or second point after the first point.
    if (pattern.find_first_of("0#", end) != kNone || fraction.find_first_of(",.") != kNone) RejectPattern(pattern);

    // From its first 0 on, each placeholder stands for a digit that is written: "#,##0" gives
    // width 1 and "#,000" gives 3. "#.##" gives 0, so 0.5 prints as ".5".
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.prefix = pattern.substr(0, begin),
            .suffix = pattern.substr(end),
            .wholeWidth = static_cast<int>(std::ssize(padded) - std::count(padded.begin(), padded.end(), ',')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != kNone};
}

}  // namespace

std::optional<Digits> Digits::Parse(std::string_view text) {
    text = Text::Trim(text);
    // Together with the cap on the exponent this keeps the sums for `point` within an int.
    if (text.size() > kExponentLimit) return std::nullopt;
    Digits number;
    number.negative = TakeSign(text);
    // Commas are skipped after the first digit with no check of the group size: "1,23" reads as
    // 123.
    number.digits = TakeDigits(text);
    while (!number.digits.empty() && Take(text, ',')) number.digits += TakeDigits(text);
    number.point = static_cast<int>(number.digits.size());
    if (Take(text, '.')) number.digits += TakeDigits(text);
    if (Take(text, 'e') || Take(text, 'E')) {
        const int sign = TakeSign(text) ? -1 : 1;
        const std::string_view exponent = TakeDigits(text);
        if (exponent.empty()) return std::nullopt;
        // An exponent only moves the point: "1.5E3" is "15" with point 1 + 3 = 4, or 1500.
        number.point += sign * LimitedValue(exponent);
    }
    if (number.digits.empty() || !text.empty()) return std::nullopt;
    // Must come before the zeros are dropped: "1.50" has 3 digits and point 1, so 2 decimals.
    number.writtenDecimals = std::max(static_cast<int>(number.digits.size()) - number.point, 0);
    DropOuterZeros(number);
    return number;
}

void Digits::Round(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    // The first dropped digit decides alone. If even the place before it lies ahead of the digits
    // (kept < 0), the number is below a half unit and becomes zero.
    const bool up = kept >= 0 && digits[kept] >= '5';
    digits.resize(std::max(kept, 0));
    if (up) {
        digits.insert(0, "0");  // Room for a carry out of the first digit.
        ++point;
        // Nines that carry would become zeros, which are not stored. 9.96 to one decimal: "99"
        // becomes "099" with point 2, then "0", then "1", which is 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        ++digits.back();
    }
    DropOuterZeros(*this);
}

std::string Digits::Whole(int width) const {
    std::string whole = digits;
    // Cuts the fraction off or fills up with zeros, as the point demands: "15" with point 1 gives
    // "1", with point 4 "1500".
    whole.resize(std::max(point, 0), '0');
    return whole.insert(0, std::max(width - static_cast<int>(whole.size()), 0), '0');
}

std::string Digits::Fraction(int width) const {
    std::string fraction =
        point < 0 ? std::string(-point, '0') + digits : digits.substr(std::min<std::size_t>(point, digits.size()));
    // The width only pads; longer fractions stay whole, so a caller that wants fewer digits rounds
    // first.
    if (std::ssize(fraction) < width) fraction.resize(width, '0');
    return fraction;
}

std::string Digits::Plain(int decimals) const {
    return SignOf(*this) + Whole() + WithPoint(Fraction(decimals));
}

std::string Digits::General(int precision) const {
    const int exponent = point - 1;
    // Zero has exponent -1 and leaves here for any precision from 0 up, so front() below finds a
    // digit. The precision only picks the form and rounds nothing.
    if (exponent >= kSmallestPlainExponent && exponent < precision) return Plain();
    return fmt::format("{}{}{}E{:+03}", SignOf(*this), digits.front(), WithPoint(digits.substr(1)), exponent);
}

std::string Digits::Format(std::string_view pattern) const {
    const Layout layout = ReadLayout(pattern);
    Digits number = *this;
    // Percent moves the point before rounding: 0.125 under "0.0%" gives 12.5%. Zero is left out,
    // as its point must stay 0 or it would print as "00".
    if (!digits.empty() && (layout.prefix.find('%') != pattern.npos || layout.suffix.find('%') != pattern.npos)) {
        number.point += 2;
    }
    number.Round(layout.maxDecimals);

    std::string whole = number.Whole(layout.wholeWidth);
    if (layout.grouped) {
        // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
        // then 1,234,567. Stopping at 0 avoids a comma in front.
        for (auto at = std::ssize(whole) - kGroupSize; at > 0; at -= kGroupSize) whole.insert(at, ",");
    }
    return fmt::format("{}{}{}{}{}", SignOf(number), layout.prefix, whole,
                       WithPoint(number.Fraction(layout.minDecimals)), layout.suffix);
}

std::optional<LetterPattern> LetterPattern::Parse(std::string_view pattern) {
    if (pattern.empty()) return std::nullopt;
    const char first = pattern.front();
    const bool lowerCase = first >= 'a' && first <= 'z';
    pattern.remove_prefix(1);
    const std::string_view precision = TakeDigits(pattern);
    // "G15" and "x" pass; "F100" has too many digits, and "0.00" does not start with a letter, so
    // ReadLayout treats it as a custom pattern.
    if ((!lowerCase && (first < 'A' || first > 'Z')) || precision.size() > 2 || !pattern.empty()) return std::nullopt;
    return LetterPattern{static_cast<char>(lowerCase ? first - 'a' + 'A' : first), lowerCase,
                         precision.empty() ? std::nullopt : std::optional(LimitedValue(precision))};
}

}  // namespace Core
