/*
 * Converts numbers to text and back, and rounds them. Parse and TryParse share the Read overloads,
 * which report an error code that one turns into exceptions and the other into an empty optional.
 * Going the other way, reals and integers are broken into Digits, which are then laid out by a
 * pattern; ToText for reals is the case of an empty pattern.
 */
#include "platform/core/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/digits.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Core::Number {
namespace {

// from_chars reports success as a value-initialised errc, so its results compare directly with
// these.
constexpr std::errc kFine{};
constexpr std::errc kMalformed = std::errc::invalid_argument;
constexpr std::errc kTooLarge = std::errc::result_out_of_range;

std::errc Read(std::string_view text, bool& value) {
    value = Text::EqualsIgnoreCase(text, "true");
    return value || Text::EqualsIgnoreCase(text, "false") ? kFine : kMalformed;
}

template <std::integral T>
std::errc Read(std::string_view text, T& value) {
    // The sign is taken off by hand because from_chars accepts none for an unsigned type. That
    // also makes "+-5" malformed.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Tested before the error, so that a huge number with letters after it is malformed rather
    // than too large. Empty text passes this test and fails the next.
    if (end != text.data() + text.size()) return kMalformed;
    if (error != kFine) return error;

    using Limits = std::numeric_limits<T>;
    // Worked out unsigned, where negating the minimum cannot overflow: signed char allows 128
    // below zero and 127 above. For an unsigned type the negative limit is 0, so "-0" reads as 0
    // and "-1" is too large.
    const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(Limits::min()) : Limits::max();
    value = static_cast<T>(negative ? 0 - magnitude : magnitude);
    return magnitude > limit ? kTooLarge : kFine;
}

template <std::floating_point T>
std::errc Read(std::string_view text, T& value) {
    using Limits = std::numeric_limits<T>;
    const std::optional<Digits> number = Digits::Parse(text);
    if (!number) {
        // Any other text is provisionally taken as -Infinity; the comparison below then turns away
        // whatever is not spelled exactly as ToText writes it.
        value = text == "NaN" ? Limits::quiet_NaN() : text == "Infinity" ? Limits::infinity() : -Limits::infinity();
        return text == ToText(value) ? kFine : kMalformed;
    }
    // The digits "125" with the point at 2 become "0.1250e2", which is 12.5.
    const std::string plain = fmt::format("0.{}0e{}", number->digits, number->point);
    // from_chars leaves its target alone when out of range, so this zero is the result for 1e-400.
    value = 0;
    const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
    if (number->negative) value = -value;
    // With the point at 0 or below the number is less than 1, so a range error can only mean it
    // was too small, which is accepted.
    return number->point > 0 ? error : kFine;
}

/// The shortest digits that identify `value`, or else the value rounded to `precision` digits.
template <std::floating_point T>
Digits DigitsOf(T value, int precision = 0) {
    std::array<char, 128> buffer;  // A pattern asks for 99 digits at most.
    constexpr auto kForm = std::chars_format::scientific;
    char* const limit = buffer.data() + buffer.size();
    // The scientific form counts digits after the point, hence one less than the significant
    // digits wanted.
    char* const end = precision > 0 ? std::to_chars(buffer.data(), limit, value, kForm, precision - 1).ptr
                                    : std::to_chars(buffer.data(), limit, value, kForm).ptr;
    // Needs a finite value; FormatReal deals with NaN and the infinities first.
    return *Digits::Parse({buffer.data(), end});
}

template <std::floating_point T>
std::string FormatReal(T value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const auto standard = LetterPattern::Parse(pattern.empty() ? "G" : pattern);
    if (!standard || (standard->letter != 'G' && standard->letter != 'R')) return DigitsOf(value).Format(pattern);
    if (standard->letter == 'G' && standard->precision > 0) {
        return DigitsOf(value, *standard->precision).General(*standard->precision);
    }
    constexpr int kPlainDigits = std::is_same_v<T, float> ? 7 : 15;
    const Digits number = DigitsOf(value);
    // Shortest digits may outnumber the usual limit and must not be cut: 0.1 + 0.2 needs 17 of
    // them.
    return number.General(std::max(kPlainDigits, static_cast<int>(number.digits.size())));
}

double RoundWith(double (*toWhole)(double), double value, int decimals) {
    constexpr int kMaxDecimals = 15;
    constexpr double kNoFractionFrom = 0x1p52;
    if (decimals < 0 || decimals > kMaxDecimals) {
        throw ArgumentRangeError(fmt::format("Cannot round to {} decimal places", decimals));
    }
    double scale = 1;
    while (decimals-- > 0) scale *= 10;
    // From 2^52 up a double has no fraction, so it is returned untouched, as are infinities and
    // NaN, which fail the comparison. Otherwise 1.25 to one place is scaled to 12.5, made whole
    // and scaled back.
    return std::abs(value) < kNoFractionFrom ? toWhole(value * scale) / scale : value;
}

}  // namespace

template <class T>
T Parse(std::string_view text) {
    T value{};
    const std::errc error = Read(Text::Trim(text), value);
    if (error == kTooLarge) Detail::ThrowOverflow(std::string(text));
    if (error != kFine) {
        const char* expected = std::is_same_v<T, bool> ? "true or false" : std::integral<T> ? "an integer" : "a number";
        throw FormatError(fmt::format("'{}' is not {}", text, expected));
    }
    return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    return Read(Text::Trim(text), value) == kFine ? std::optional(value) : std::nullopt;
}

// The templates are defined here and only declared in the header, so a type missing from this list
// fails to link.
#define PARSEABLE(T)                       \
    template T Parse<T>(std::string_view); \
    template std::optional<T> TryParse<T>(std::string_view)
PARSEABLE(bool);
PARSEABLE(signed char);
PARSEABLE(unsigned char);
PARSEABLE(short);
PARSEABLE(unsigned short);
PARSEABLE(int);
PARSEABLE(unsigned);
PARSEABLE(long);
PARSEABLE(unsigned long);
PARSEABLE(long long);
PARSEABLE(unsigned long long);
PARSEABLE(float);
PARSEABLE(double);
#undef PARSEABLE

std::string ToText(float value) {
    return FormatReal(value, "");
}

std::string ToText(double value) {
    return FormatReal(value, "");
}

std::string Format(float value, std::string_view pattern) {
    return FormatReal(value, pattern);
}

std::string Format(double value, std::string_view pattern) {
    return FormatReal(value, pattern);
}

std::string Detail::FormatInteger(const std::string& decimal, std::uint64_t bits, std::string_view pattern) {
    if (pattern.empty()) return decimal;
    Digits number = *Digits::Parse(decimal);
    const LetterPattern standard = LetterPattern::Parse(pattern).value_or(LetterPattern{});
    const int precision = standard.precision.value_or(0);
    switch (standard.letter) {
        case 'D': return (number.negative ? "-" : "") + number.Whole(std::max(precision, 1));
        // Uses the bits in the integer's own width, so an 8-bit -1 gives FF rather than sixteen
        // digits.
        case 'X': return fmt::format(fmt::runtime(standard.lowerCase ? "{:0{}x}" : "{:0{}X}"), bits, precision);
        case 'G':
            if (precision == 0) return decimal;
            // Turns significant digits into decimal places: 12345 has its point at 5, so G3 rounds
            // at -2, to hundreds.
            number.Round(precision - number.point);
            return number.General(precision);
        default: return number.Format(pattern);
    }
}

void Detail::ThrowOverflow(const std::string& value) {
    throw OverflowError(value + " is outside the range of its type");
}

double RoundHalfEven(double value, int decimals) {
    // nearbyint follows the current floating-point rounding mode, which takes halves to even by
    // default.
    return RoundWith([](double scaled) { return std::nearbyint(scaled); }, value, decimals);
}

double RoundHalfAway(double value, int decimals) {
    return RoundWith([](double scaled) { return std::round(scaled); }, value, decimals);
}

}  // namespace Core::Number
