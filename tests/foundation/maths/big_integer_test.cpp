/*
 * Runs BigInteger side by side with GMP on random and extreme operands, and takes GMP's answer as
 * the right one. Operands cross over as text or as bytes, and Same brings results back through
 * hexadecimal digits. The random tests use fixed seeds, so a failure comes back on the next run.
 * The remaining tests pin down what GMP can't judge: accepted text, slices of bytes, narrowing,
 * errors and the word buffers of DigitsArray.
 */
#include "foundation/maths/big_integer.h"

#include <limits>
#include <random>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "foundation/maths/digits_array.h"
#include "platform/core/error.h"

namespace Tarn::Maths {
namespace {

using Words = std::vector<DigitsArray::Word>;

/// Up to 500 bits with either sign. Most words are extreme ones, which set off the rare carries and corrections.
mpz_class RandomOperand(std::mt19937& random) {
    constexpr std::uint32_t kExtremes[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    // Up to 20 leading bits and up to 15 words of 32 bits make the 500. Half of the numbers start
    // from zero, so zero itself and short values turn up as well.
    mpz_class value = random() % 2 == 0 ? 0 : random() % (1 << 20);
    for (auto words = random() % 16; words > 0; --words) {
        value = value << 32 | (random() % 4 == 0 ? random() : kExtremes[random() % std::size(kExtremes)]);
    }
    return random() % 2 == 0 ? value : -value;
}

/// Goes by sign and hexadecimal digits, so that it leans on as little of BigInteger as it can.
testing::AssertionResult Same(const BigInteger& ours, const mpz_class& theirs) {
    // ToHexString shows a negative number in two's complement, so the sign is taken off first and
    // written as a minus, the form that GMP reads.
    const std::string text = (ours.IsNegative() ? "-" : "") + BigInteger::Abs(ours).ToHexString();
    if (mpz_class(text, 16) == theirs) return testing::AssertionSuccess();
    return testing::AssertionFailure() << text << " is not " << theirs.get_str(16);
}

TEST(BigInteger, EveryOperatorAgreesWithGmp) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const mpz_class x = RandomOperand(random);
        const mpz_class y = RandomOperand(random);
        // Shifts reach 559 and operands end at 500 bits, so some right shifts push out every bit.
        const int shift = static_cast<int>(random() % 560);
        // Goes round all radixes from 2 to 36.
        const int radix = 2 + round % 35;
        SCOPED_TRACE(x.get_str(16) + " and " + y.get_str(16) + ", shift " + std::to_string(shift));
        // One operand is read in the changing radix and the other in decimal, so both constructors
        // are in use.
        const BigInteger a(x.get_str(radix), radix);
        const BigInteger b(y.get_str());

        ASSERT_TRUE(Same(a + b, x + y));
        ASSERT_TRUE(Same(a - b, x - y));
        ASSERT_TRUE(Same(a * b, x * y));
        // GMP can't divide by zero either, so such rounds skip the division. Both sides cut
        // towards zero and give the remainder the sign of the dividend: -7 / 2 is -3 with
        // remainder -1.
        ASSERT_TRUE(y == 0 || Same(a / b, x / y));
        ASSERT_TRUE(y == 0 || Same(a % b, x % y));
        // GMP treats negative numbers in bit operations as two's complement of endless length, so
        // sign bits must carry on past the shorter operand.
        ASSERT_TRUE(Same(a & b, x & y));
        ASSERT_TRUE(Same(a | b, x | y));
        ASSERT_TRUE(Same(a ^ b, x ^ y));
        ASSERT_TRUE(Same(~a, ~x));
        ASSERT_TRUE(Same(-a, -x));
        ASSERT_TRUE(Same(++BigInteger(a), x + 1));
        ASSERT_TRUE(Same(--BigInteger(a), x - 1));
        ASSERT_TRUE(Same(a << shift, x << shift));
        // A right shift rounds down, unlike division: -5 >> 1 is -3, while -5 / 2 is -2.
        ASSERT_TRUE(Same(a >> shift, x >> shift));
        // The result must be exactly -1, 0 or 1, not just a number of the right sign.
        ASSERT_EQ(a.CompareTo(b), (x > y) - (x < y));
        ASSERT_EQ(a < b, x < y);
        // Only radix 10 writes a minus sign. In the others a negative number prints as its
        // magnitude.
        ASSERT_EQ(a.ToString(radix), radix == 10 ? x.get_str() : mpz_class(abs(x)).get_str(radix));
        ASSERT_EQ(a + b - b, a);
        // Equal values must hash alike however they were reached, also when the sum on the way
        // needed more words than the result.
        ASSERT_EQ((a + b - b).GetHashCode(), a.GetHashCode());
    }
}

/// A number of `words` 32-bit words in a shape that tends to break long arithmetic: random words, all ones, a one
/// followed by zeros (a split point exactly), or random words with the lower half zero.
mpz_class LongOperand(std::mt19937& random, int words, int shape) {
    mpz_class value = 0;
    for (int i = 0; i < words; ++i) {
        const bool lowHalf = i < words / 2;
        const std::uint32_t word = shape == 0   ? random()
                                   : shape == 1 ? 0xFFFFFFFF
                                   : shape == 2 ? (i == 0 ? 1 : 0)
                                                : (lowHalf ? 0 : random() | 1);
        // Both arms are turned into mpz_class because a GMP shift gives an expression object of
        // another type, and the conditional needs one common type.
        value = shape == 2 ? (i == 0 ? mpz_class(1) : mpz_class(value << 32)) : mpz_class(value << 32 | word);
    }
    return value;
}

/// Built from big-endian bytes, so that neither the text nor the product code takes part.
BigInteger FromGmp(const mpz_class& value) {
    // The bits are rounded up to whole bytes, with one to spare. mpz_export then reports how many
    // it wrote, and the rest is cut off.
    std::vector<std::uint8_t> bytes((mpz_sizeinbase(value.get_mpz_t(), 2) + 7) / 8 + 1);
    std::size_t count = 0;
    mpz_export(bytes.data(), &count, 1, 1, 1, 0, value.get_mpz_t());
    bytes.resize(count);
    const BigInteger magnitude{Core::ByteView(bytes)};
    // mpz_export writes the magnitude alone, so the sign has to be put back here.
    return value < 0 ? -magnitude : magnitude;
}

// The sizes straddle the switch to Karatsuba (80 words), its second level (160) and the split of a lopsided product.
TEST(BigInteger, MultipliesLongNumbersAsGmpDoes) {
    std::mt19937 random(11);
    const std::pair<int, int> sizes[] = {{79, 79},   {80, 80},  {81, 79},     {160, 161}, {161, 2},
                                         {170, 100}, {400, 81}, {1037, 1038}, {2500, 700}};
    for (auto [leftWords, rightWords] : sizes) {
        for (int shape = 0; shape < 4; ++shape) {
            SCOPED_TRACE(std::to_string(leftWords) + " by " + std::to_string(rightWords) + ", shape " +
                         std::to_string(shape));
            const mpz_class x = LongOperand(random, leftWords, shape);
            // The right operand takes the next shape along, so unlike patterns meet, and it is
            // negative, so the sign is covered too.
            const mpz_class y = -LongOperand(random, rightWords, (shape + 1) % 4);
            ASSERT_TRUE(Same(FromGmp(x) * FromGmp(y), x * y));
            ASSERT_TRUE(Same(FromGmp(y) * FromGmp(y), y * y));
        }
    }
}

// From 32 words up, the conversions split the number in halves at powers of two words, in every radix.
TEST(BigInteger, WritesAndReadsLongNumbersInEveryRadix) {
    std::mt19937 random(13);
    for (int words : {1, 2, 32, 33, 64, 65, 150, 1100}) {
        for (int shape = 0; shape < 4; ++shape) {
            const mpz_class x = LongOperand(random, words, shape);
            for (int radix = 2; radix <= 36; ++radix) {
                // The longest numbers are tried in radixes 3, 10, 17, 24 and 31 only, which saves
                // time and still includes 10, the one that prints a sign.
                if (words > 150 && radix % 7 != 3) continue;
                SCOPED_TRACE(std::to_string(words) + " words, shape " + std::to_string(shape) + ", radix " +
                             std::to_string(radix));
                const mpz_class negative = -x;
                const std::string digits = x.get_str(radix);
                ASSERT_EQ(FromGmp(x).ToString(radix), digits);
                ASSERT_EQ(FromGmp(negative).ToString(radix), radix == 10 ? negative.get_str() : digits);
                ASSERT_TRUE(Same(BigInteger(digits, radix), x));
                // A negative radix makes GMP write capital digits. The text also has white space
                // at both ends and zeros after the sign, which the reader must accept.
                ASSERT_TRUE(Same(BigInteger(" -000" + mpz_class(x).get_str(-radix) + "\n", radix), negative));
            }
        }
    }
}

TEST(BigInteger, ComparesByNumericValue) {
    const BigInteger allOnes = std::numeric_limits<std::uint64_t>::max();
    // The lower 64 bits of both numbers are all ones, so a comparison of bits without the sign
    // would call them equal.
    EXPECT_FALSE(allOnes.Equals(-1));
    EXPECT_LT(-(allOnes << 40), BigInteger(-1));
    EXPECT_EQ(BigInteger(" fF\t", 16), BigInteger(Core::Bytes{0xFF}));
    EXPECT_EQ(BigInteger("-0"), 0);
    // A negative shift count changes nothing; it does not shift the other way.
    EXPECT_EQ(BigInteger(-5) << -1, -5);
    EXPECT_EQ(BigInteger(-5) >> -1, -5);
}

TEST(BigInteger, ReadsBigEndianSlices) {
    const Core::Bytes bytes = {9, 1, 0, 0, 0, 2, 9};
    // Offset 1 and length 5 pick the bytes 1, 0, 0, 0, 2. With two arguments, as in the next line,
    // the number is a length counted from the start.
    EXPECT_EQ(BigInteger(bytes, 1, 5), 0x100000002);
    EXPECT_EQ(BigInteger(bytes, 2), 0x0901);
    EXPECT_TRUE(BigInteger(bytes, 7, 0).IsZero());
    // The array has 7 bytes. An empty slice may start at 7 but not at 8, and 4 bytes from offset 4
    // would end one byte too far.
    for (auto [offset, length] : {std::pair(8, 0), {0, 8}, {4, 4}, {-1, 2}, {1, -1}}) {
        EXPECT_THROW(BigInteger(bytes, offset, length), Core::ArgumentRangeError) << offset << ", " << length;
    }
}

TEST(BigInteger, RefusesBadTextRadixAndDivisor) {
    for (const char* text : {"+5", "12a", "1 2", "--1", "", "  ", "-"}) {
        EXPECT_THROW(BigInteger{text}, Core::ArgumentRangeError) << text;
    }
    EXPECT_THROW(BigInteger(5).ToString(1), Core::ArgumentRangeError);
    EXPECT_THROW(BigInteger(5).ToString(37), Core::ArgumentRangeError);
    EXPECT_THROW(BigInteger(0) / 0, Core::DivideByZeroError);
    EXPECT_THROW(BigInteger(0) % 0, Core::DivideByZeroError);

    // Both start at 1, so the zeros below show that Divide has written them.
    BigInteger quotient = 1, remainder = 1;
    EXPECT_THROW(BigInteger::Divide(1, 0, quotient, remainder), Core::DivideByZeroError);
    // Zero divided by zero gives zeros here, although the operators above throw for it.
    BigInteger::Divide(0, 0, quotient, remainder);
    EXPECT_TRUE(quotient.IsZero() && remainder.IsZero());
}

TEST(BigInteger, NarrowsOnlyWhatFits) {
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    // The lowest value has no positive counterpart in 64 bits, so a range check that goes by
    // magnitude must make room for it.
    EXPECT_EQ(BigInteger::ToInt64(kLowest), kLowest);
    EXPECT_EQ(BigInteger::ToUInt16(65535), 65535);
    EXPECT_THROW(BigInteger::ToInt16(32768), Core::OverflowError);
    EXPECT_THROW(BigInteger::ToInt32(1u << 31), Core::OverflowError);
    EXPECT_THROW(BigInteger::ToUInt32(-1), Core::OverflowError);
    EXPECT_THROW(BigInteger::ToUInt64(BigInteger(1) << 64), Core::OverflowError);
}

TEST(BigInteger, HexShowsTheTwosComplementWords) {
    EXPECT_EQ(BigInteger().ToHexString(), "0");
    EXPECT_EQ(BigInteger(1u << 31).ToHexString(), "80000000");
    // Words below the top one keep their leading zeros, or this would read 11.
    EXPECT_EQ(BigInteger(0x100000001).ToHexString(), "100000001");
    // Negative numbers fill at least two words, while the positive 80000000 above shows one,
    // although its top bit is set.
    EXPECT_EQ(BigInteger(-1).ToHexString(), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(BigInteger(-2).ToHexString(), "FFFFFFFFFFFFFFFE");
}

TEST(DigitsArray, BufferShiftRefusesToLoseABit) {
    Words buffer = {0x80000001, 0};
    // The lowest word comes first. Shifting by 33 would carry bit 31 to bit 64, beyond the two
    // words, and the buffer must stay as it was, since the next shift starts from it.
    EXPECT_THROW(DigitsArray::ShiftLeft(buffer, 33), Core::OverflowError);
    EXPECT_EQ(DigitsArray::ShiftLeft(buffer, 32), 2);
    EXPECT_EQ(buffer, (Words{0, 0x80000001}));
    // The results count the words in use. Here bit 32 falls off the end and bit 63 lands at bit
    // 30, so one word is left.
    EXPECT_EQ(DigitsArray::ShiftRight(buffer, 33), 1);
    EXPECT_EQ(buffer, (Words{0x40000000, 0}));
}

}  // namespace
}  // namespace Tarn::Maths
