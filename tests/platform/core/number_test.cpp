/*
 * Checks the parsing, formatting, rounding and narrowing of numbers, then the exact arithmetic of
 * Decimal and BigInt. The cases gather around limits and ties, where a detour through a double or
 * a late range check would change the result. FormatError stands for text or patterns that do not
 * apply, OverflowError for values that do not fit.
 */
#include "platform/core/number.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/big_int.h"
#include "platform/core/decimal.h"
#include "platform/core/error.h"

namespace Core {
namespace {

using Number::Parse;

TEST(NumberTest, ParsesIntegersUpToTheirLimits) {
    EXPECT_EQ(Parse<int>(" +12\n"), 12);
    EXPECT_EQ(Parse<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Parse<std::uint8_t>("255"), 255);
    EXPECT_TRUE(Parse<bool>(" tRUE "));
    // Integers refuse the thousands separator that reals accept.
    for (const char* text : {"", "-", "+-1", "1.5", "1,000", "1 2", "0x1"}) {
        EXPECT_THROW(Parse<int>(text), FormatError) << text;
    }
    // "-1" is a well-formed number, so for an unsigned type it is out of range rather than badly
    // written.
    for (const char* text : {"-1", "4294967296", "99999999999999999999"}) {
        EXPECT_THROW(Parse<unsigned>(text), OverflowError) << text;
    }
}

TEST(NumberTest, ParsesReals) {
    // What is too small for a float becomes 0, as 1e-99 does, while 1E-45 still yields the
    // smallest value above zero. A zero stays zero however large its exponent.
    const std::pair<const char*, float> cases[] = {{"1,234.5", 1234.5f}, {"-.5E+1", -5.f},        {"5.", 5.f},
                                                   {"0.1", 0.1f},        {"1e-99", 0.f},          {"1E-45", 1e-45f},
                                                   {"0e99999999999", 0}, {"-Infinity", -INFINITY}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Parse<float>(text), value) << text;
    EXPECT_TRUE(std::isnan(Parse<double>("NaN")));
    for (const char* text : {"", ".", "1e", ",1", "inf", "1f", "1.2.3"}) {
        EXPECT_FALSE(Number::TryParse<double>(text)) << text;
    }
    // Just above the largest float, about 3.4e38. Unlike values that are too small, this is an
    // error.
    EXPECT_THROW(Parse<float>("3.5e38"), OverflowError);
    EXPECT_THROW(Parse<double>("1e99999999999"), OverflowError);
}

TEST(NumberTest, FormatsByPattern) {
    // An empty pattern changes to an exponent at 1e15 and for -0.00001, but not for 0.0001. Fixed
    // patterns round ties away from zero, so 1000.5 gives 1,001, and a result rounded to zero
    // loses its minus sign. The percent sign multiplies by 100: 0.256 gives 25.6%.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {{0.1, "", "0.1"},
                 {0, "", "0"},
                 {1e15, "", "1E+15"},
                 {0.0001, "", "0.0001"},
                 {-0.00001, "", "-1E-05"},
                 {1234567, "G7", "1234567"},
                 {12345678, "G7", "1.234568E+07"},
                 {1000.5, "#,0", "1,001"},
                 {999.995, "#,0.00", "1,000.00"},
                 {0.005, "F2", "0.01"},
                 {-0.0004, "f2", "0.00"},
                 {-1234567.25, "N1", "-1,234,567.3"},
                 {5, "00", "05"},
                 {0.5, "#.0#", ".5"},
                 {0.256, "0.#%", "25.6%"},
                 {INFINITY, "F2", "Infinity"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(Number::Format(value, pattern), text) << pattern;

    // A float is written with the digits it needs itself. Widened to a double first, it would show
    // 0.10000000149.
    EXPECT_EQ(Number::ToText(0.1f), "0.1");
    EXPECT_EQ(Number::ToText(1e10f), "1E+10");
    EXPECT_EQ(Number::Format(10, "X2"), "0A");
    EXPECT_EQ(Number::Format(-1, "x"), "ffffffff");
    // The 3 counts digits, and the sign comes on top.
    EXPECT_EQ(Number::Format(-7, "D3"), "-007");
    // Has more digits than a double can hold, so integers must not be formatted by way of one.
    EXPECT_EQ(Number::Format(INT64_MAX, "N0"), "9,223,372,036,854,775,807");
    EXPECT_THROW(Number::Format(1.5, "X2"), FormatError);
}

TEST(NumberTest, RoundsAndNarrowsWithoutLeavingTheRange) {
    EXPECT_EQ(Number::RoundHalfEven(2.5), 2);
    // 0.375 is exact in binary and thus a true tie between 0.37 and 0.38, of which the even last
    // digit wins.
    EXPECT_EQ(Number::RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(Number::RoundHalfAway(-2.5), -3);
    // The fraction is cut off before the range is checked, so this just fits.
    EXPECT_EQ(Number::Truncate(-2147483648.9), INT32_MIN);
    EXPECT_EQ(Number::Truncate<std::int64_t>(-0x1p63), INT64_MIN);
    // The range is lopsided: -2^63 fits, but 2^63 is one more than INT64_MAX. A comparison with
    // INT64_MAX converted to double would miss this, since that rounds up to 2^63.
    EXPECT_THROW(Number::Truncate<std::int64_t>(0x1p63), OverflowError);
    EXPECT_THROW(Number::Truncate(NAN), OverflowError);
    // Saturate never throws here: it stops at the limit and turns NaN into 0.
    EXPECT_EQ(Number::Saturate(1e30), INT32_MAX);
    EXPECT_EQ(Number::Saturate(NAN), 0);
    EXPECT_EQ(Number::WrapAdd(INT32_MAX, 1), INT32_MIN);
}

TEST(DecimalTest, IsExactAndKeepsItsPlaces) {
    // The trailing zero is kept in the text but does not count in comparisons, as the next line
    // shows.
    EXPECT_EQ(Decimal::Parse("-1.50").ToText(), "-1.50");
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal(1.5));
    EXPECT_LT(Decimal(-2), Decimal::Parse("-1.99"));
    EXPECT_EQ(Decimal(0.1f).ToText(), "0.1");
    // The product is -29.9, and the conversion cuts it toward zero.
    EXPECT_EQ((Decimal::Parse("-0.299") * 100).ToInt64(), -29);
    // Places that do not fit are rounded off, and here the carry runs through to a further digit
    // before the point.
    EXPECT_EQ(Decimal::Parse("9.99999999999999999999999999999").ToText(), "10.000000000000000000000000000");
    // Ties go to the even neighbour, while 2.51 is past the tie and gives 3.
    for (const auto& [text, whole] : {std::pair{"0.5", 0}, {"1.5", 2}, {"-2.50", -2}, {"2.51", 3}, {"100.5", 100}}) {
        EXPECT_EQ(Decimal::Parse(text).RoundHalfEven(), whole) << text;
    }
}

TEST(DecimalTest, RefusesWhatExceedsNinetySixBits) {
    // This is 2^96 - 1, so adding one in the next line is already too much.
    const Decimal largest = Decimal::Parse("79228162514264337593543950335");
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), OverflowError);
    EXPECT_THROW(largest * 100, OverflowError);
    EXPECT_THROW(largest.ToInt64(), OverflowError);
    EXPECT_THROW(Decimal{NAN}, OverflowError);
}

TEST(BigIntTest, DividesTowardZeroBeyondSixtyFourBits) {
    const BigInt large = BigInt::Parse("-123456789012345678901234567999");
    // The exact quotient ends in 567.999. Cutting toward zero gives 567, where rounding down would
    // give 568.
    EXPECT_EQ((large / 1000).ToText(), "-123456789012345678901234567");
    EXPECT_GT(large.Abs(), INT64_MAX);
    EXPECT_DOUBLE_EQ(large.ToDouble(), -1.23456789012345678e29);
    EXPECT_THROW(large / 0, DivideByZeroError);
    EXPECT_THROW(BigInt::Parse("1 2"), FormatError);
}

}  // namespace
}  // namespace Core
