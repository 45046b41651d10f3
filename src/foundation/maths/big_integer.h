#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/bytes.h"

namespace Tarn::Maths {

class DigitsArray;

/// A signed integer of any size. The words of a value never change, so copies are cheap and may go to other threads.
/// The bitwise operators treat a negative value as an endless two's-complement bit string.
class BigInteger {
public:
    /// Zero.
    BigInteger();
    BigInteger(std::int64_t number);
    BigInteger(std::uint64_t number);
    template <std::integral T>
    BigInteger(T number)
        : BigInteger(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number)) {}

    /// Big-endian bytes, read as non-negative. Throws Core::ArgumentRangeError for a slice outside `array`.
    explicit BigInteger(Core::ByteView array);
    BigInteger(Core::ByteView array, int length);
    BigInteger(Core::ByteView array, int offset, int length);

    /// An optional "-" and digits of the radix in either case, with white space allowed around them.
    /// Throws Core::ArgumentRangeError for anything else.
    explicit BigInteger(std::string_view digits, int radix = 10);

    // No move operations: a moved-from value would have no words.
    BigInteger(const BigInteger&) = default;
    BigInteger& operator=(const BigInteger&) = default;

    bool IsNegative() const;
    bool IsZero() const;

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Increment(const BigInteger& leftSide);
    static BigInteger Decrement(const BigInteger& leftSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Abs(const BigInteger& leftSide);
    BigInteger Negate() const;

    /// The quotient is truncated toward zero and the remainder has the dividend's sign.
    /// Both throw Core::DivideByZeroError for a zero divisor.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);

    /// Both at once. Here a zero dividend gives two zeros whatever the divisor.
    static void Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                       BigInteger& remainder);

    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& leftSide);

    /// Shifts keep the sign, and RightShift rounds toward minus infinity. A count of 0 or below shifts nothing.
    static BigInteger LeftShift(const BigInteger& leftSide, int shiftCount);
    static BigInteger RightShift(const BigInteger& leftSide, int shiftCount);

    /// -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& obj) const { return CompareTo(obj) == 0; }
    std::size_t GetHashCode() const;

    /// Lower-case digits. Only radix 10 shows the minus sign; any other gives the digits of the absolute value.
    /// Throws Core::ArgumentRangeError for a radix outside 2 to 36.
    std::string ToString(int radix = 10) const;

    /// The two's-complement words in upper case, so -1 gives sixteen F digits.
    std::string ToHexString() const;

    /// Each throws Core::OverflowError for a value outside its type.
    static std::int16_t ToInt16(const BigInteger& value);
    static std::uint16_t ToUInt16(const BigInteger& value);
    static std::int32_t ToInt32(const BigInteger& value);
    static std::uint32_t ToUInt32(const BigInteger& value);
    static std::int64_t ToInt64(const BigInteger& value);
    static std::uint64_t ToUInt64(const BigInteger& value);

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }
    BigInteger operator<<(int shiftCount) const { return LeftShift(*this, shiftCount); }
    BigInteger operator>>(int shiftCount) const { return RightShift(*this, shiftCount); }
    BigInteger operator-() const { return Negate(); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }
    BigInteger operator++(int);
    BigInteger operator--(int);

private:
    /// Normalises the store and adopts it.
    explicit BigInteger(DigitsArray digits);

    static BigInteger ConstructFrom(Core::ByteView array, int offset, int length);
    static BigInteger Construct(std::string_view digits, int radix);

    /// Long division of a non-negative value by a positive one: of one word, and of several but not above `leftSide`.
    static void SingleDivide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                             BigInteger& remainder);
    static void MultiDivide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                            BigInteger& remainder);

    std::shared_ptr<const DigitsArray> m_digits;
};

}  // namespace Tarn::Maths

template <>
struct std::hash<Tarn::Maths::BigInteger> {
    std::size_t operator()(const Tarn::Maths::BigInteger& value) const { return value.GetHashCode(); }
};
