#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Core {

/// A whole number of any size. Values never change, so copies are cheap.
class BigInt {
public:
    BigInt(std::int64_t value = 0);
    BigInt(const BigInt&) = default;  // No move, which would leave a value without a number.
    BigInt& operator=(const BigInt&) = default;

    /// Reads an optional sign and decimal digits, or throws FormatError.
    static BigInt Parse(std::string_view text);

    std::string ToText() const;

    /// Rounded toward zero; infinite beyond the range of a double.
    double ToDouble() const;

    BigInt Abs() const;

    friend BigInt operator*(const BigInt& a, const BigInt& b);

    /// Rounded toward zero. Throws DivideByZeroError.
    friend BigInt operator/(const BigInt& a, const BigInt& b);

    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b) { return std::is_eq(a <=> b); }

private:
    struct Storage;

    std::shared_ptr<Storage> storage_;
};

}  // namespace Core
