/*
 * Checks text that is stored as UTF-8 but counted in UTF-16 units, along with its conversion to
 * other encodings and regular expressions over it. Malformed input becomes a replacement character
 * instead of an error, while bad ranges, patterns and encoding names throw.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>

#include "platform/core/encoding.h"
#include "platform/core/error.h"
#include "platform/core/regex.h"

namespace Core {
namespace {

using testing::ElementsAre;

TEST(TextTest, CountsAndCutsInSixteenBitUnits) {
    const std::string text = "aé中😀";
    EXPECT_EQ(Text::ToUtf16(text), u"aé中😀");
    EXPECT_EQ(Text::ToUtf8(u"aé中😀"), text);
    // The emoji takes two units and the other three characters one each, which makes 5.
    EXPECT_EQ(Text::Length16(text), 5);
    EXPECT_EQ(Text::Substring16(text, 1, 2), "é中");
    // Each cut takes half of the emoji's surrogate pair. The halves must survive in the strings so
    // that joining them restores it.
    EXPECT_EQ(Text::ToUtf16(Text::Substring16(text, 3, 1) + Text::Substring16(text, 4, 1)), u"😀");
    // Units 4 and 5 are asked for, but the last is 4.
    EXPECT_THROW(Text::Substring16(text, 4, 2), ArgumentRangeError);
}

TEST(TextTest, MalformedBytesReadAsTheReplacementCharacter) {
    // In turn: a stray continuation byte, an overlong form, a sequence cut short, a code point
    // above U+10FFFF, and a byte that UTF-8 never uses. Each sequence yields one replacement as a
    // whole.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE4\xB8", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Text::ToUtf16(std::string(bad) + "z"), u"\uFFFDz");
    }
}

TEST(TextTest, SplitsTrimsAndChangesCase) {
    EXPECT_THAT(Text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Text::Split("ab", ""), ElementsAre("ab"));
    // Replaced text is not searched again: the first "aa" becomes "a", and the remaining "a+" is
    // kept.
    EXPECT_EQ(Text::Replace("aaa+", "aa", "a"), "aa+");
    EXPECT_EQ(Text::Trim("\u3000\t中 à\u00A0\n"), "中 à");
    EXPECT_EQ(Text::Trim("  "), "");
    EXPECT_EQ(Text::ToLower("ÉI中Ж"), "éi中ж");
}

TEST(EncodingTest, ConvertsBothWaysAndReplacesWhatDoesNotFit) {
    // The emoji is a single character, so it gives one question mark, not one for each unit or
    // byte.
    EXPECT_THAT(Encoding::Gbk().Encode("a中😀b"), ElementsAre('a', 0xD6, 0xD0, '?', 'b'));
    EXPECT_EQ(Encoding::Gbk().Decode(Bytes{0xD6, 0xD0, 0xD6}), "中\uFFFD");
    // 0x00 0xDC is the low surrogate U+DC00 in little-endian order, with no partner before it.
    EXPECT_EQ(Encoding::Utf16().Decode(Bytes{0x00, 0xDC, 'a', 0}), "\uFFFDa");
    const std::string longText(5000, 'x');
    EXPECT_EQ(Encoding::Utf16().Decode(Encoding::Utf16().Encode(longText)), longText);
    EXPECT_THROW(Encoding("no such encoding"), NotSupportedError);
}

TEST(RegexTest, MatchesCharactersRatherThanBytes) {
    EXPECT_EQ(Regex(R"([\u4e00-\u9fa5]\w)").Match("a\xFF中文b"), "中文");
    // The whole match comes first, and groups that took no part appear as empty strings.
    EXPECT_THAT(Regex("(a)|(b)(c)?").Groups("b"), ElementsAre("b", "", "b", ""));
    EXPECT_TRUE(Regex("^$").IsMatch({}));
    EXPECT_THROW(Regex("("), ArgumentError);
}

}  // namespace
}  // namespace Core
