/*
 * Does signed arithmetic of arbitrary size on two's-complement words of 32 bits, least significant
 * first. The constructor that takes a DigitsArray normalises it and then holds it as const, so
 * operations build new values instead of changing digits in place. Addition, subtraction and the
 * bitwise operators run through CombineWords, while multiplication, division and text conversion
 * work on magnitudes and put the sign back at the end. Text passes through words of a radix base,
 * and long numbers are split in two on the way.
 */
#include "foundation/maths/big_integer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <functional>
#include <utility>

#include <fmt/core.h>

#include "foundation/maths/digits_arithmetic.h"
#include "foundation/maths/digits_array.h"
#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Tarn::Maths {
namespace {

using Word = DigitsArray::Word;
using Words = std::vector<Word>;

constexpr int kWordBits = DigitsArray::DataSizeBits;
constexpr int kByteBits = 8;
constexpr int kMinRadix = 2;
// A digit's position is its value, and the length, 36, is also the highest radix that ToString
// accepts.
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

// `high` must fit in one word, or its upper bits are shifted out: 1 and 5 give 2^32 + 5.
std::uint64_t Join(std::uint64_t high, Word low) {
    return high << kWordBits | low;
}

/// The used words, followed by `spare` zero ones.
Words UsedWords(const DigitsArray& digits, int spare = 0) {
    Words words(digits.DataUsed() + spare);
    digits.CopyTo(words, 0, digits.DataUsed());
    return words;
}

DigitsArray FromBits(std::uint64_t bits, bool negative) {
    DigitsArray digits(2);
    digits.Set(0, static_cast<Word>(bits));
    digits.Set(1, static_cast<Word>(bits >> kWordBits));
    // The third word carries the sign, so that an unsigned 2^63, whose top bit is set, still
    // counts as positive.
    digits.Set(2, negative ? DigitsArray::AllBits : 0);
    return digits;
}

/// Applies `combine` to the sign-extended words, lowest first, far enough to take in a carry and then the sign.
template <class Combine>
DigitsArray CombineWords(const DigitsArray& left, const DigitsArray& right, Combine combine) {
    // Without a word above the operands' own, 0x7FFFFFFF + 1 would give 0x80000000 and read as
    // negative.
    DigitsArray result(std::max(left.DataUsed(), right.DataUsed()) + 1);
    for (int i = 0; i < result.Count(); ++i) result.Set(i, combine(left[i], right[i]));
    return result;
}

/// Adds one pair of words after another, keeping the carry between them.
struct Adder {
    Word operator()(Word a, Word b) {
        const std::uint64_t sum = carry + a + b;
        // The carry stays 0 or 1: even the largest words with a carry of 1 sum to 2^33 - 1, whose
        // upper half is 1.
        carry = sum >> kWordBits;
        return static_cast<Word>(sum);
    }

    std::uint64_t carry = 0;
};

/// The next quotient word, at most one too large. `window` is one word longer than `divisor`, whose top bit is set.
std::uint64_t EstimateQuotientWord(std::span<const Word> window, std::span<const Word> divisor) {
    // Needs at least two divisor words, because it also looks at divisor[n - 2]; Divide sends
    // one-word divisors to SingleDivide.
    const std::size_t n = divisor.size();
    const std::uint64_t top = Join(window[n], window[n - 1]);
    std::uint64_t guess = top / divisor[n - 1];
    std::uint64_t rest = top % divisor[n - 1];
    // Each round lowers the guess by one and gives the top divisor word back to the rest. The
    // order of the tests matters: `rest` must fit in a word before Join may shift it, and `guess`
    // must fit in one before the product is sure to fit in 64 bits.
    while (rest <= DigitsArray::AllBits &&
           (guess > DigitsArray::AllBits || guess * divisor[n - 2] > Join(rest, window[n - 2]))) {
        --guess;
        rest += divisor[n - 1];
    }
    return guess;
}

/// Takes `divisor` out of `window` as often as it fits, and returns how often that was.
Word ReduceWindow(std::span<Word> window, std::span<const Word> divisor) {
    const std::uint64_t guess = EstimateQuotientWord(window, divisor);
    // The window is one word longer than the divisor, so the divisor reads as zero there.
    auto divisorWord = [divisor](std::size_t i) { return i < divisor.size() ? divisor[i] : 0; };

    std::uint64_t owed = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        // `owed` is what the next word up still has to give: the upper half of the products so
        // far, plus one if this word had to borrow.
        owed += guess * divisorWord(i);
        const auto low = static_cast<Word>(owed);
        owed = (owed >> kWordBits) + (window[i] < low ? 1 : 0);
        window[i] -= low;
    }
    // A debt left at the end means that the guess was one too large and the window has wrapped
    // below zero. In decimal terms, guessing 8 for 180 by 23 leaves -4; adding 23 back gives 19,
    // and the answer is 7.
    if (owed == 0) return static_cast<Word>(guess);

    // The carry out of the last word cancels the outstanding debt and is dropped.
    Adder addBack;
    for (std::size_t i = 0; i < window.size(); ++i) window[i] = addBack(window[i], divisorWord(i));
    return static_cast<Word>(guess - 1);
}

void CheckDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) throw Core::DivideByZeroError("Attempted to divide by zero.");
}

// Reads the character in radix 36 and checks the wanted radix afterwards, so 'f' and 'F' both give
// 15 and are refused in radix 10. A '-' or a space fails in from_chars.
int DigitValue(char digit, int radix) {
    int value = 0;
    const bool isDigit = std::from_chars(&digit, &digit + 1, value, kDigits.size()).ec == std::errc();
    if (!isDigit || value >= radix) throw Core::ArgumentRangeError("digits");
    return value;
}

/// Numbers up to this many words go between binary and a radix word by word; longer ones are split in two. Above a
/// few words it hardly matters: the large products at the top of the split take most of the time.
constexpr int kDirectRadixWords = 32;

/// Text in a radix is read and written a word at a time: a word holds `digits` digits, and is below `base`, the
/// largest power of the radix that fits in one.
struct RadixWords {
    explicit RadixWords(int radix) : radix(radix) {
        // Radix 10 ends at a base of 10^9 with 9 digits, radix 2 at 2^31 with 31. A radix below 2
        // would never leave this loop, so callers deal with it beforehand.
        while (base * radix <= DigitsArray::AllBits) {
            base *= radix;
            ++digits;
        }
    }

    int radix;
    std::uint64_t base = 1;
    int digits = 0;
};

/// Where a number of `length` words splits into a low part and the rest: at the largest power of two below `length`.
std::size_t SplitPoint(std::size_t length) {
    // A length of 33 gives 32, and 64 also gives 32, so neither part is empty. The length must be
    // at least 2.
    return std::bit_floor(length - 1);
}

Words Product(std::span<const Word> a, std::span<const Word> b, std::uint64_t base) {
    // A product never needs more words than its factors have together. It may need one fewer,
    // hence the trim afterwards, which keeps later products from working on zero words.
    Words product(a.size() + b.size());
    DigitsArithmetic::Multiply(a, b, product, base);
    product.resize(DigitsArithmetic::Trimmed(product).size());
    return product;
}

/// `powers[j]`, made on first use by squaring: `powers[0]` raised to 2^j, written in `base`.
const Words& Power(std::vector<Words>& powers, std::size_t j, std::uint64_t base) {
    while (powers.size() <= j) powers.push_back(Product(powers.back(), powers.back(), base));
    // The reference holds only until the list next grows, so the converters finish both halves
    // before they ask for a power.
    return powers[j];
}

/// hi·power + lo, for a `lo` below `power`.
Words JoinHalves(const Words& hi, const Words& power, const Words& lo, std::uint64_t base) {
    Words joined = Product(hi, power, base);
    // The spare word takes the last carry of the addition.
    joined.resize(std::max(joined.size(), lo.size()) + 1);
    DigitsArithmetic::AddInto(joined, lo, base);
    joined.resize(DigitsArithmetic::Trimmed(joined).size());
    return joined;
}

/// Binary words, trimmed, as words of `radix.base`: divide and conquer on the value hi·2^(32k) + lo, with k a power
/// of two, so that the only division is by one word, in the short pieces. `powers[j]` is 2^(32·2^j) in the radix base.
Words ToRadixWords(std::span<const Word> words, const RadixWords& radix, std::vector<Words>& powers) {
    if (std::ssize(words) <= kDirectRadixWords) {
        Words rest(words.begin(), words.end());
        Words converted;
        // Each pass divides the whole number by the base and keeps the remainder as the next word:
        // in decimal, 2500000007 gives 500000007 and then 2.
        while (!rest.empty()) {
            std::uint64_t remainder = 0;
            for (auto word = rest.rbegin(); word != rest.rend(); ++word) {
                const std::uint64_t pair = Join(remainder, *word);
                *word = static_cast<Word>(pair / radix.base);
                remainder = pair % radix.base;
            }
            converted.push_back(static_cast<Word>(remainder));
            // The base is below 2^32, so one pass can clear no more than the top word, and a
            // single pop keeps `rest` trimmed.
            if (rest.back() == 0) rest.pop_back();
        }
        return converted;
    }
    const std::size_t k = SplitPoint(words.size());
    // The low part may have zero words at its top and is trimmed again; the high part keeps the
    // top word of a number that was trimmed already.
    const Words lo = ToRadixWords(DigitsArithmetic::Trimmed(words.first(k)), radix, powers);
    const Words hi = ToRadixWords(words.subspan(k), radix, powers);
    // The trailing zeros of k give its exponent: 64 words split at k = 32, and the factor is
    // powers[5], which is 2^1024.
    return JoinHalves(hi, Power(powers, std::countr_zero(k), radix.base), lo, radix.base);
}

/// The mirror of ToRadixWords: `powers[j]` is the radix base raised to 2^j, in binary.
Words FromRadixWords(std::span<const Word> words, const RadixWords& radix, std::vector<Words>& powers) {
    if (std::ssize(words) <= kDirectRadixWords) {
        Words converted;
        // Horner's scheme from the top word down: each turn multiplies the number so far by the
        // base and adds the next word, which enters as the first carry. The words 500000007 and 2
        // give 2, then 2·10^9 + 500000007.
        for (auto word = words.rbegin(); word != words.rend(); ++word) {
            std::uint64_t carry = *word;
            for (Word& done : converted) {
                carry += done * radix.base;
                done = static_cast<Word>(carry);
                carry >>= kWordBits;
            }
            if (carry != 0) converted.push_back(static_cast<Word>(carry));
        }
        return converted;
    }
    const std::size_t k = SplitPoint(words.size());
    const Words lo = FromRadixWords(DigitsArithmetic::Trimmed(words.first(k)), radix, powers);
    const Words hi = FromRadixWords(words.subspan(k), radix, powers);
    const std::uint64_t binary = DigitsArithmetic::BinaryBase;
    return JoinHalves(hi, Power(powers, std::countr_zero(k), binary), lo, binary);
}

}  // namespace

BigInteger::BigInteger() : BigInteger(DigitsArray(1)) {}

BigInteger::BigInteger(std::int64_t number) : BigInteger(FromBits(static_cast<std::uint64_t>(number), number < 0)) {}

BigInteger::BigInteger(std::uint64_t number) : BigInteger(FromBits(number, false)) {}

BigInteger::BigInteger(Core::ByteView array) : BigInteger(array, 0, static_cast<int>(array.size())) {}

BigInteger::BigInteger(Core::ByteView array, int length) : BigInteger(array, 0, length) {}

BigInteger::BigInteger(Core::ByteView array, int offset, int length)
    : BigInteger(ConstructFrom(array, offset, length)) {}

BigInteger::BigInteger(std::string_view digits, int radix) : BigInteger(Construct(digits, radix)) {}

BigInteger::BigInteger(DigitsArray digits) {
    // Has to happen before the digits become const. GetHashCode and Compare go by the count of
    // used words, and equal values need equal hashes.
    digits.ResetDataUsed();
    m_digits = std::make_shared<const DigitsArray>(std::move(digits));
}

BigInteger BigInteger::ConstructFrom(Core::ByteView array, int offset, int length) {
    const std::ptrdiff_t size = std::ssize(array);
    if (offset < 0 || offset > size || length > size) throw Core::ArgumentRangeError("offset");
    // Comparing with `size - offset` avoids a sum of offset and length that could overflow an int.
    if (length < 0 || length > size - offset) throw Core::ArgumentRangeError("length");

    // The bytes are an unsigned number, most significant first. One word more than the whole words
    // in `length` leaves at least one zero byte on top, so FF FF FF FF gives 4294967295 and not
    // -1.
    Words words(length / DigitsArray::DataSizeOf + 1);
    for (int i = 0; i < length; ++i) {
        const Word byte = array[offset + length - 1 - i];
        // Bytes 01 02 put 2 in place at i = 0 and 1 shifted by 8 at i = 1, which makes 258.
        words[i / DigitsArray::DataSizeOf] |= byte << (i % DigitsArray::DataSizeOf * kByteBits);
    }
    return BigInteger(DigitsArray(words));
}

BigInteger BigInteger::Construct(std::string_view digits, int radix) {
    digits = Core::Text::Trim(digits);
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    if (digits.empty()) throw Core::ArgumentRangeError("digits");
    // The whole text is checked before any of it is converted, so a second '-' or a space inside
    // is refused here. A radix of 0 or less lets no digit pass.
    for (char digit : digits) DigitValue(digit, radix);
    // Only zeros pass in radix 1.
    if (radix < kMinRadix) return BigInteger();

    // Words of the radix base, least significant first, then binary.
    const RadixWords layout(radix);
    Words words((digits.size() + layout.digits - 1) / layout.digits);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Groups are cut from the right, so only the top one can be short: decimal 12345678901
        // gives 345678901 and then 12.
        const std::size_t end = digits.size() - i * layout.digits;
        const std::size_t begin = end - std::min<std::size_t>(end, layout.digits);
        std::uint64_t word = 0;
        for (char digit : digits.substr(begin, end - begin)) {
            word = word * radix + DigitValue(digit, radix);
        }
        words[i] = static_cast<Word>(word);
    }
    // Power builds the higher entries by squaring the last one, so the list must start with the
    // radix base itself.
    std::vector<Words> powers{{static_cast<Word>(layout.base)}};
    const BigInteger result{DigitsArray(FromRadixWords(DigitsArithmetic::Trimmed(words), layout, powers))};
    return negative ? -result : result;
}

bool BigInteger::IsNegative() const {
    return m_digits->IsNegative();
}

bool BigInteger::IsZero() const {
    return m_digits->IsZero();
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(CombineWords(*leftSide.m_digits, *rightSide.m_digits, Adder()));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    // a - b is a + ~b + 1.
    auto subtract = [add = Adder{.carry = 1}](Word a, Word b) mutable { return add(a, ~b); };
    return BigInteger(CombineWords(*leftSide.m_digits, *rightSide.m_digits, subtract));
}

BigInteger BigInteger::Increment(const BigInteger& leftSide) {
    return leftSide + 1;
}

BigInteger BigInteger::Decrement(const BigInteger& leftSide) {
    return leftSide - 1;
}

BigInteger BigInteger::operator++(int) {
    // The exchange stores the new value and returns the old one, as a postfix operator has to.
    return std::exchange(*this, Increment(*this));
}

BigInteger BigInteger::operator--(int) {
    return std::exchange(*this, Decrement(*this));
}

BigInteger BigInteger::Negate() const {
    // Subtracting from zero lets the result grow by a word: -2^31 fits in one word, but 2^31 needs
    // a zero word above it.
    return BigInteger() - *this;
}

BigInteger BigInteger::Abs(const BigInteger& leftSide) {
    return leftSide.IsNegative() ? -leftSide : leftSide;
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    const Words a = UsedWords(*Abs(leftSide).m_digits);
    const Words b = UsedWords(*Abs(rightSide).m_digits);
    Words words(a.size() + b.size());
    DigitsArithmetic::Multiply(a, b, words, DigitsArithmetic::BinaryBase);
    const BigInteger product{DigitsArray(words)};
    // Only the magnitudes were multiplied, so the product turns negative when exactly one operand
    // was. Negating a zero product leaves zero.
    return leftSide.IsNegative() != rightSide.IsNegative() ? -product : product;
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    // Without this check, zero over zero would take the branch for a zero dividend and give 0.
    CheckDivisor(rightSide);
    BigInteger quotient, remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return quotient;
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    CheckDivisor(rightSide);
    BigInteger quotient, remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return remainder;
}

void BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                        BigInteger& remainder) {
    // The operands are read in full first, because the caller may have passed them as the results too.
    const bool negativeQuotient = leftSide.IsNegative() != rightSide.IsNegative();
    // The quotient is cut off toward zero and the remainder takes the dividend's sign: -7 by 2
    // gives -3 and -1, while 7 by -2 gives -3 and 1.
    const bool negativeRemainder = leftSide.IsNegative();
    const BigInteger dividend = Abs(leftSide);
    const BigInteger divisor = Abs(rightSide);

    // A dividend below the divisor is itself the remainder. Settling that here also means that
    // MultiDivide gets a dividend with at least as many words as the divisor.
    if (dividend.IsZero() || dividend < divisor) {
        quotient = 0;
        remainder = dividend;
    } else if (divisor.m_digits->DataUsed() == 1) {
        SingleDivide(dividend, divisor, quotient, remainder);
    } else {
        MultiDivide(dividend, divisor, quotient, remainder);
    }
    if (negativeQuotient) quotient = -quotient;
    if (negativeRemainder) remainder = -remainder;
}

void BigInteger::SingleDivide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                              BigInteger& remainder) {
    CheckDivisor(rightSide);
    const Word divisor = (*rightSide.m_digits)[0];
    Words words = UsedWords(*leftSide.m_digits);
    std::uint64_t rest = 0;
    // Long division from the top word down. `rest` stays below the divisor, so each partial
    // quotient fits in one word.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const std::uint64_t pair = Join(rest, *word);
        *word = static_cast<Word>(pair / divisor);
        rest = pair % divisor;
    }
    quotient = BigInteger(DigitsArray(words));
    remainder = rest;
}

// Knuth's algorithm D. Both operands are shifted until the divisor's top bit is set, which keeps the estimates close.
void BigInteger::MultiDivide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                             BigInteger& remainder) {
    Words divisor = UsedWords(*rightSide.m_digits);
    // The spare word catches the bits that the shift pushes out at the top, and gives the first
    // window its extra word.
    Words rest = UsedWords(*leftSide.m_digits, 1);
    const int shift = std::countl_zero(divisor.back());
    DigitsArray::ShiftLeft(divisor, shift);
    DigitsArray::ShiftLeft(rest, shift);

    // With 5 dividend words and 2 divisor words, `rest` has 6 and the quotient 4: windows of 3
    // words start at 3, 2, 1 and 0. Each leaves its remainder in `rest` for the next one down.
    Words words(rest.size() - divisor.size());
    for (std::size_t i = words.size(); i-- > 0;) {
        words[i] = ReduceWindow(std::span(rest).subspan(i, divisor.size() + 1), divisor);
    }
    // Both operands were scaled by 2^shift, which cancels out of the quotient but stays in the
    // remainder, so only the remainder is shifted back.
    rest.resize(DigitsArray::ShiftRight(rest, shift));
    quotient = BigInteger(DigitsArray(words));
    remainder = BigInteger(DigitsArray(rest));
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    // A negative operand continues upward in ones, so -1 & 5 is 5 and -1 & 2^40 is 2^40.
    return BigInteger(CombineWords(*leftSide.m_digits, *rightSide.m_digits, std::bit_and()));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(CombineWords(*leftSide.m_digits, *rightSide.m_digits, std::bit_or()));
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(CombineWords(*leftSide.m_digits, *rightSide.m_digits, std::bit_xor()));
}

BigInteger BigInteger::OnesComplement(const BigInteger& leftSide) {
    // In -1 every bit is set, so the xor flips them all: 5 becomes -6.
    return leftSide ^ -1;
}

BigInteger BigInteger::LeftShift(const BigInteger& leftSide, int shiftCount) {
    if (shiftCount <= 0 || leftSide.IsZero()) return leftSide;
    // Shifts the magnitude and puts the sign back, so -5 << 1 is -(5 << 1), or -10.
    if (leftSide.IsNegative()) return -(-leftSide << shiftCount);

    DigitsArray digits(UsedWords(*leftSide.m_digits));
    digits.ShiftLeftWithoutOverflow(shiftCount);
    return BigInteger(DigitsArray::NonNegativeCopy(digits));
}

// Rounds down, unlike Divide: -5 >> 1 is ~(4 >> 1), or -3, whereas -5 divided by 2 gives -2.
BigInteger BigInteger::RightShift(const BigInteger& leftSide, int shiftCount) {
    if (shiftCount <= 0) return leftSide;
    // The zeros that enter the complement are the ones that a negative value needs.
    if (leftSide.IsNegative()) return ~(~leftSide >> shiftCount);

    // Works on a copy, because the stored digits are const and may not be shifted in place.
    DigitsArray digits = *leftSide.m_digits;
    digits.ShiftRight(shiftCount);
    return BigInteger(std::move(digits));
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (leftSide.IsNegative() != rightSide.IsNegative()) return leftSide.IsNegative() ? -1 : 1;

    const DigitsArray& left = *leftSide.m_digits;
    const DigitsArray& right = *rightSide.m_digits;
    // Between like signs, two's-complement words can be compared unsigned from the top: -1 ends in
    // FFFFFFFF and -2 in FFFFFFFE, so -1 is the greater. The shorter operand reads as
    // sign-extended.
    for (int i = std::max(left.DataUsed(), right.DataUsed()) - 1; i >= 0; --i) {
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

std::size_t BigInteger::GetHashCode() const {
    constexpr std::size_t kMultiplier = 1'000'003;
    // Seeding with the sign gives different hashes to values that have the same used words but
    // opposite signs.
    std::size_t hash = IsNegative() ? 1 : 0;
    for (int i = 0; i < m_digits->DataUsed(); ++i) hash = hash * kMultiplier + (*m_digits)[i];
    return hash;
}

// The minus sign appears in radix 10 only; in any other radix the text is the magnitude, so -255
// in radix 16 reads ff.
std::string BigInteger::ToString(int radix) const {
    if (radix < kMinRadix || radix > std::ssize(kDigits)) throw Core::ArgumentRangeError("radix");
    if (IsZero()) return "0";

    const RadixWords layout(radix);
    // This is 2^32 in words of the radix base, low word first, the seed for Power: in decimal,
    // 294967296 and 4.
    std::vector<Words> powers{Words{static_cast<Word>(DigitsArithmetic::BinaryBase % layout.base),
                                    static_cast<Word>(DigitsArithmetic::BinaryBase / layout.base)}};
    powers[0].resize(DigitsArithmetic::Trimmed(powers[0]).size());
    const Words magnitude = UsedWords(*Abs(*this).m_digits);
    const Words words = ToRadixWords(DigitsArithmetic::Trimmed(magnitude), layout, powers);

    // The top word without its leading zeros, then every other word in full.
    std::string text = radix == 10 && IsNegative() ? "-" : "";
    // Radix 2 needs the most room, one character for each bit of a word.
    std::array<char, DigitsArray::DataSizeBits> top{};
    text.append(top.data(), std::to_chars(top.begin(), top.end(), words.back(), radix).ptr);
    const std::size_t start = text.size();
    text.resize(start + (words.size() - 1) * layout.digits);
    // Fills the text from its end, since `words` starts with the lowest. Each lower word must keep
    // its leading zeros: 5000000007 is the words 7 and 5, and prints as 5 followed by 000000007.
    char* end = text.data() + text.size();
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        Word word = words[i];
        for (int d = 0; d < layout.digits; ++d) {
            *--end = kDigits[word % radix];
            word /= radix;
        }
    }
    return text;
}

// Prints the stored words, not the magnitude. Each word below the top is padded to eight digits,
// so 2^32 + 10 gives 10000000A.
std::string BigInteger::ToHexString() const {
    const int top = m_digits->DataUsed() - 1;
    std::string text = fmt::format("{:X}", (*m_digits)[top]);
    for (int i = top - 1; i >= 0; --i) text += fmt::format("{:08X}", (*m_digits)[i]);
    return text;
}

// This and the conversions below go through decimal text, the one radix in which ToString keeps
// the sign; a value outside the target's range is left to Number::Parse.
std::int16_t BigInteger::ToInt16(const BigInteger& value) {
    return Core::Number::Parse<std::int16_t>(value.ToString());
}

std::uint16_t BigInteger::ToUInt16(const BigInteger& value) {
    return Core::Number::Parse<std::uint16_t>(value.ToString());
}

std::int32_t BigInteger::ToInt32(const BigInteger& value) {
    return Core::Number::Parse<std::int32_t>(value.ToString());
}

std::uint32_t BigInteger::ToUInt32(const BigInteger& value) {
    return Core::Number::Parse<std::uint32_t>(value.ToString());
}

std::int64_t BigInteger::ToInt64(const BigInteger& value) {
    return Core::Number::Parse<std::int64_t>(value.ToString());
}

std::uint64_t BigInteger::ToUInt64(const BigInteger& value) {
    return Core::Number::Parse<std::uint64_t>(value.ToString());
}

}  // namespace Tarn::Maths
