#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Core {

/// A finite number as exact decimal digits: the form in which Number and Decimal read, round and lay out numbers.
struct Digits {
    /// Reads white space, a sign, digits with "," groups and a "." fraction, an exponent, and white space.
    static std::optional<Digits> Parse(std::string_view text);

    /// Keeps at most `decimals` digits after the point, taking halves away from zero.
    void Round(int decimals);

    /// The digits before the point, padded with zeros in front to `width`.
    std::string Whole(int width = 1) const;

    /// The digits after the point, padded with zeros behind to `width`.
    std::string Fraction(int width = 0) const;

    /// Sign, digits and point, with at least `decimals` digits after it.
    std::string Plain(int decimals = 0) const;

    /// The plain form, or the form 1.5E+07 when the exponent is below -4 or reaches `precision`.
    std::string General(int precision) const;

    /// Laid out by one of the fixed-point patterns of Number::Format.
    std::string Format(std::string_view pattern) const;

    bool negative = false;
    std::string digits;       ///< Without zeros at either end; empty for zero.
    int point = 0;            ///< How many digits stand before the point. May be negative or beyond the digits.
    int writtenDecimals = 0;  ///< How many decimals the parsed text had, its trailing zeros included.
};

/// A pattern such as "F2" or "x": one letter and up to two digits.
struct LetterPattern {
    static std::optional<LetterPattern> Parse(std::string_view pattern);

    char letter = 0;  ///< In upper case.
    bool lowerCase = false;
    std::optional<int> precision;
};

}  // namespace Core
