#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Numbers as text, the same in every locale, and arithmetic that is defined for every input.
namespace Core::Number {

/// Reads a bool, an integer of any width, a float or a double, with white space allowed around it:
/// - a bool is "true" or "false" in any letter case;
/// - an integer is an optional sign and digits;
/// - a float or double may also have "," groups, a "." fraction and an exponent, or be "NaN", "Infinity" or
///   "-Infinity". A value too small for the type reads as zero.
/// Throws FormatError for any other text, and OverflowError for a number beyond the type's range.
template <class T>
T Parse(std::string_view text);

/// Like Parse, with nothing in place of an error.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// The shortest text that reads back as the same value: 0.1, 1234567, 1E+10, 1E-05, NaN, -Infinity.
std::string ToText(float value);
std::string ToText(double value);

/// Integers in decimal; a bool as "True" or "False".
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

namespace Detail {
std::string FormatInteger(const std::string& decimal, std::uint64_t bits, std::string_view pattern);
[[noreturn]] void ThrowOverflow(const std::string& value);
}  // namespace Detail

/// Lays a number out by a pattern. Fixed-point patterns take halves away from zero, and never show "-0".
///
///     ""  "G"  "R"     as ToText
///     "G7"             at most 7 significant digits: 1234567, 1.234568E+07, 0.0001, 1E-05
///     "F2"  "N2"  "P1" 1234.50    1,234.50    12.5 %
///     "D3"  "X2"  "x"  007    0A    ff (integers only; hexadecimal shows the two's complement)
///     "00"  "#,0.0#"   "0" is a digit always shown, "#" one shown if needed, "," groups thousands. Text before and
///                      after is copied, and a "%" in it multiplies by 100.
///
/// Throws FormatError for any other pattern. NaN and the infinities come out as ToText gives them.
std::string Format(float value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);

template <std::integral T>
std::string Format(T value, std::string_view pattern) {
    return Detail::FormatInteger(std::to_string(value), static_cast<std::make_unsigned_t<T>>(value), pattern);
}

/// To `decimals` places (0 to 15): 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value, int decimals = 0);

/// To `decimals` places (0 to 15): 2.5 gives 3, -2.5 gives -3.
double RoundHalfAway(double value, int decimals = 0);

/// Whether `value`, with its fraction cut off, is within the range of T.
template <std::integral T>
constexpr bool Fits(double value) {
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double kPastHighest = 2 * static_cast<double>(T{1} << (std::numeric_limits<T>::digits - 1));
    return value - kLowest > -1 && value < kPastHighest;
}

/// Cuts the fraction off. Throws OverflowError for NaN and for a value beyond the range of T.
template <std::integral T = int>
T Truncate(double value) {
    if (!Fits<T>(value)) Detail::ThrowOverflow(ToText(value));
    return static_cast<T>(value);
}

/// Cuts the fraction off. A value beyond the range of T gives the nearer limit, and NaN gives 0.
template <std::integral T = int>
constexpr T Saturate(double value) {
    if (Fits<T>(value)) return static_cast<T>(value);
    return value < 0 ? std::numeric_limits<T>::min() : value > 0 ? std::numeric_limits<T>::max() : 0;
}

/// The same integer in another type. Throws OverflowError if it does not fit.
template <std::integral T, std::integral From>
T Narrow(From value) {
    if (!std::in_range<T>(value)) Detail::ThrowOverflow(ToText(value));
    return static_cast<T>(value);
}

/// Two's-complement arithmetic: a result that does not fit keeps its low bits.
template <std::integral T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace Core::Number
