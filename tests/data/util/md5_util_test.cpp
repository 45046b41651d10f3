/*
 * Checks MD5 digests of text, bytes and files, and the short code made from a digest.
 */
#include "data/util/md5_util.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "support/paths.h"

namespace Tarn::Security::MD5Util {
namespace {

TEST(MD5Util, TextBytesAndFilesGiveTheStandardDigest) {
    const Testing::TempFolder folder;
    EXPECT_EQ(GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GetMD5(Core::ToBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The byte order mark is hashed with the rest, not stripped.
    EXPECT_EQ(GetMD5FormFile(folder.Write("text", "\xEF\xBB\xBF六角")), GetMD5("\uFEFF六角"));
    EXPECT_THROW(GetMD5FormFile(folder.Path() / "absent"), Core::IoError);
}

// For "abc" the magnitude is 0x6ffeaf68, or 1nvtbr8 in base 32 (digits 0-9, a-v); the code is the
// last six digits.
TEST(MD5Util, ShortCodeTakesTheMagnitudeOfTheFirstWord) {
    EXPECT_EQ(GetShortMd5("abc"), "nvtbr8");  // 0x90015098 is negative.
    EXPECT_EQ(GetShortMd5("a"), "6c2tdp");    // 0x0cc175b9 is not.
}

}  // namespace
}  // namespace Tarn::Security::MD5Util
