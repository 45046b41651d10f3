/*
 * Checks conversions between built-in types, the kind of error a failed conversion raises,
 * enumerators as text, and the filling of format strings. In the table of conversions the type of
 * the expected value also serves as the target type.
 */
#include "platform/core/convert.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/guid.h"

namespace Core {
namespace {

using Convert::To;

enum class Gear : std::uint8_t { Low = 1, High = 2 };

void Describe(TypeBuilder<Gear>& type) {
    type.Name("Tests.Gear").Enumerators({{"Low", Gear::Low}, {"High", Gear::High}});
}

TEST(ConvertTest, ConvertsBetweenBuiltInTypes) {
    // Halves go to the even neighbour: 2.5 gives 2, -3.5 gives -4 and 6.5 gives 6. Rounding
    // precedes the range check, so -0.4 becomes 0 and fits an unsigned type. 16,777,217 is 2^24 +
    // 1, which a float cannot hold, and dates in text put the month first.
    const std::pair<Value, Value> cases[] = {
        {2.5, 2},
        {-3.5f, std::int8_t{-4}},
        {-0.4, 0u},
        {1e19, std::uint64_t{10'000'000'000'000'000'000u}},
        {UINT64_MAX, "18446744073709551615"},
        {16'777'217, 16'777'216.f},
        {0.1f, Decimal::Parse("0.1")},
        {Decimal::Parse("6.5"), 6},
        {true, 1.0},
        {-2, true},
        {true, "True"},
        {" 1,000.5 ", 1000.5f},
        {"中", u'中'},
        {65, u'A'},
        {"01/02/2003 04:05:06", DateTime(2003, 1, 2, 4, 5, 6)},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(Convert::Coerce(from, *to.GetType()) == to) << Convert::ToText(from);
    }
    EXPECT_EQ(To<std::optional<int>>("7"), 7);
    // Null becomes an empty optional, whereas a plain int refuses it with InvalidCastError.
    EXPECT_EQ(To<std::optional<int>>(nullptr), std::nullopt);
}

TEST(ConvertTest, SaysWhyAValueDoesNotConvert) {
    // Three errors are kept apart: OverflowError for a number outside the target's range, NaN
    // included, FormatError for unreadable text, and InvalidCastError for a pair of types without
    // a conversion.
    EXPECT_THROW(To<std::uint8_t>(256), OverflowError);
    EXPECT_THROW(To<std::int64_t>(UINT64_MAX), OverflowError);
    EXPECT_THROW(To<unsigned>(-1), OverflowError);
    EXPECT_THROW(To<int>(NAN), OverflowError);
    EXPECT_THROW(To<float>(1e300), OverflowError);
    EXPECT_THROW(To<int>("1.5"), FormatError);
    EXPECT_THROW(To<char16_t>("ab"), FormatError);
    EXPECT_THROW(To<int>(nullptr), InvalidCastError);
    EXPECT_THROW(To<char16_t>(1.0), InvalidCastError);
    EXPECT_THROW(To<std::string>(Guid()), InvalidCastError);
}

TEST(ConvertTest, ReadsAndWritesEnumeratorsByName) {
    EXPECT_EQ(Convert::FromText(" high", TypeOf<Gear>()).As<Gear>(), Gear::High);
    EXPECT_EQ(Convert::ToText(Convert::FromText("1", TypeOf<Gear>())), "Low");
    // A value without an enumerator is written as its number.
    EXPECT_EQ(Convert::ToText(Gear{9}), "9");
    EXPECT_THROW(Convert::FromText("Reverse", TypeOf<Gear>()), FormatError);
}

TEST(ConvertTest, FillsFormatItems) {
    const Value arguments[] = {std::int16_t{-2}, 1.5f, "中", nullptr, Guid()};
    // Doubled braces stand for one. The width of the int16 gives four hex digits, a positive width
    // pads on the left, a negative one on the right, and null adds nothing.
    EXPECT_EQ(Convert::Format("{{{0:X}}} {1,6:F2}|{2,-3}|{3}{4}", arguments),
              "{FFFE}   1.50|中  |00000000-0000-0000-0000-000000000000");
    for (const char* bad : {"{5}", "{", "}", "{}", "{a}", "{0,x}"}) {
        EXPECT_THROW(Convert::Format(bad, arguments), FormatError) << bad;
    }
}

}  // namespace
}  // namespace Core
