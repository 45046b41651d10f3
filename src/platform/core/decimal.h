#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/digits.h"

namespace Core {

template <class T>
class TypeBuilder;

class BigInt;

/// An exact decimal fraction, for money: a 96-bit whole number with a sign and up to 28 places after the point.
/// It remembers its places, so 1.50 prints as 1.50, yet equals 1.5. A result with too many digits is rounded, halves
/// away from zero; one that is too large throws OverflowError.
class Decimal {
public:
    Decimal() = default;

    template <std::integral T>
    Decimal(T value) : Decimal(Parse(std::to_string(value))) {}

    /// Rounded to 15 significant digits, or 7 for a float, so that 0.1 is exactly 0.1.
    explicit Decimal(double value);
    explicit Decimal(float value);

    /// Reads what Number::Parse reads as a finite double. Throws FormatError or OverflowError.
    static Decimal Parse(std::string_view text);

    /// All its places, or by a fixed-point pattern of Number::Format.
    std::string ToText(std::string_view pattern = {}) const;

    double ToDouble() const;

    /// Cuts the fraction off. Throws OverflowError.
    std::int64_t ToInt64() const;

    /// The nearest whole number, halves to the even one.
    Decimal RoundHalfEven() const;

    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

    static void Describe(TypeBuilder<Decimal>& type);

private:
    explicit Decimal(const Digits& exact);

    /// The number with its point moved `places` to the right, which must be at least its own places.
    BigInt Shifted(int places) const;

    Digits number_;
    int places_ = 0;
};

}  // namespace Core
