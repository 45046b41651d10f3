/*
 * Feeds strings of digits to Formart and compares the shortened text, with its commas and unit
 * letters.
 */
#include "foundation/maths/big_number.h"

#include <gtest/gtest.h>

namespace Tarn::Maths {
namespace {

using BigNumber::Formart;

TEST(BigNumber, CutsGroupsIntoUnits) {
    EXPECT_EQ(Formart(""), " ");
    EXPECT_EQ(Formart("123456"), "123,456 ");
    EXPECT_EQ(Formart("1234567"), "1,234,567 ");
    // Digits behind a unit are cut off, not rounded: 12345678 gives 12,345 K although 12,346 would
    // be nearer.
    EXPECT_EQ(Formart("12345678"), "12,345 K");
    EXPECT_EQ(Formart("123456789"), "123,456 K");
    EXPECT_EQ(Formart("1234567890"), "1,234 M");
    EXPECT_EQ(Formart(std::string(40, '1')), "1,111 TY");
    EXPECT_EQ(Formart("12345678", false), "12345 K");
    EXPECT_EQ(Formart("123456789", false, 3), "123 M");
    EXPECT_EQ(Formart("1234567", true, 3), "1,234 K");
}

}  // namespace
}  // namespace Tarn::Maths
