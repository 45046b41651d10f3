/*
 * Checks how dotted version numbers are parsed, compared, changed and printed.
 */
#include "data/util/version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, ComparesPartByPartWithMissingPartsAsZero) {
    EXPECT_EQ(Version("1.2"), Version("1.2.0"));
    EXPECT_LT(Version("1.2"), Version("1.2.1"));
    EXPECT_GT(Version("2"), Version("1.99.99"));
    EXPECT_GT(Version("1.10"), Version("1.9"));
    // Subtracting these extremes would overflow an int, so the comparison must not rely on a
    // difference.
    EXPECT_EQ(Version("-2147483648").CompareTo(Version("2147483647")), -1);
    EXPECT_TRUE(Version("1").Equals(Version("1.0")));
    EXPECT_FALSE(Version("1").Equals("1"));
}

TEST(Version, AddsToOnePartAndRefusesBadParts) {
    // Spaces and a plus sign are accepted: the parts are 1, 2 and 9, and the additions make them
    // 2, 2 and 10.
    Version version("1. +2 .9");
    version.AddLast(1);
    version.Add(0, 1);
    EXPECT_EQ(version.ToString(), "2.2.10");
    EXPECT_THROW(version.Add(3, 1), Core::IndexError);
    EXPECT_THROW(Version("1..2"), Core::FormatError);
    EXPECT_THROW(Version(""), Core::FormatError);
    EXPECT_THROW(Version("1.2147483648"), Core::OverflowError);
}

}  // namespace
