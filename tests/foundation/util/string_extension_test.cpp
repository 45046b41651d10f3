/*
 * Checks the text helpers: telling absent from empty text, parsing, cutting lines, formatting,
 * re-encoding, width conversion and the shared patterns. Most cases sit on a border where a
 * plausible implementation goes wrong, such as a trailing line feed, a sum that overflows or a
 * character of several bytes. The error types are part of the contract, since callers can tell a
 * bad format from a bad range by them.
 */
#include "foundation/util/string_extension.h"

#include <thread>

#include <gmock/gmock.h>

#include "foundation/util/regex_util.h"
#include "foundation/util/str_util.h"
#include "foundation/util/string_builder_extension.h"

namespace Tarn::Util {
namespace {

using namespace StringExtension;
using testing::ElementsAre;

TEST(StringExtensionTest, TellsAbsentEmptyAndBlankApart) {
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
    EXPECT_FALSE(IsNullOrEmpty(" "));
    // The ideographic space U+3000 counts as blank, like the ASCII one.
    EXPECT_FALSE(StrUtil::IsValid(" \u3000"));
    EXPECT_FALSE(StrUtil::Equals(std::nullopt, ""));
    EXPECT_TRUE(In(std::nullopt, {"a", std::nullopt}));
    EXPECT_FALSE(In("", {"a", std::nullopt}));
    EXPECT_FALSE(IsMatch(std::nullopt, ".*"));
    EXPECT_FALSE(IsInt(std::nullopt));
    EXPECT_THROW(ToInt(std::nullopt), Core::ArgumentNullError);
}

TEST(StringExtensionTest, RecognisesNumbersAndChineseCharacters) {
    EXPECT_TRUE(IsInt("0"));
    // 1e39 is above the largest float, about 3.4e38, but fits a double.
    EXPECT_FALSE(IsFloat("1e39"));
    EXPECT_EQ(ToDouble("1e39"), 1e39);
    EXPECT_TRUE(IsNumber("123"));
    for (const char* text : {"", "12a", "-1"}) EXPECT_FALSE(IsNumber(text)) << text;
    EXPECT_TRUE(IsChinese("中"));
    // The text with a line feed fails a pattern whose end anchor also matches before a final line
    // break.
    for (const char* text : {"", "中文", "中\n", "a"}) EXPECT_FALSE(IsChinese(text)) << text;
    EXPECT_THAT(StrUtil::SplitToFloat("1.5，-2", u'，'), ElementsAre(1.5f, -2.f));
    // The empty piece between the commas is an error; it is neither skipped nor read as 0.
    EXPECT_THROW(StrUtil::SplitToInt("1,,3", ','), Core::FormatError);
}

TEST(StringExtensionTest, CountsAndCutsLines) {
    EXPECT_EQ(GetLines("a\r\nb"), 2);
    // Lines are counted by "\r\n" here, so a bare "\n" does not start a new one, whereas
    // SubStringWithLine cuts at "\n" unless told otherwise.
    EXPECT_EQ(GetLines("a\nb"), 1);
    EXPECT_EQ(SubStringWithLine("a\nb\nc", 1), "b\nc");
    EXPECT_EQ(SubStringWithLine("a\nb\nc", 1, 1), "b");
    EXPECT_EQ(SubStringWithLine("a\r\nb", 1, "\r\n"), "b");
    // Without a count, the rest of the text is asked for: 3 lines minus a start of -1 gives the 4
    // in the message.
    EXPECT_THAT(
        [] { SubStringWithLine("a\nb\nc", -1); },
        testing::ThrowsMessage<Core::IndexError>(testing::StrEq("startLine = -1,\tlines = 4,\t Line Count : 3.")));
    // 1 + INT32_MAX does not fit 32 bits, so the bounds check must not let the sum wrap to a
    // negative number.
    EXPECT_THROW(SubStringWithLine("a\nb", 1, INT32_MAX), Core::IndexError);
    // Starting at 3 of 2 lines leaves a count of -1, which is refused as a range error like the
    // explicit 0 below.
    EXPECT_THROW(SubStringWithLine("a\nb", 3), Core::ArgumentRangeError);
    EXPECT_THROW(SubStringWithLine("a\nb", 0, 0), Core::ArgumentRangeError);
    EXPECT_THROW(SubStringWithLine("", 0), Core::NullReferenceError);
}

TEST(StringExtensionTest, FormatsAndJoinsValues) {
    EXPECT_EQ(Format("{2}{1:00}{0}", "a", 7, true), "True07a");
    // Returning nullopt hands the value back to the default formatting, which is why "a" still
    // appears.
    const auto hideNumbers = [](const Core::Value& value, std::string_view) {
        return value.Is<int>() ? std::optional<std::string>("#") : std::nullopt;
    };
    EXPECT_EQ(Format("{0}{1}", hideNumbers, std::vector<Core::Value>{1, "a"}), "#a");
    EXPECT_EQ(StrUtil::ArrayToString({nullptr, 0.5f, "x"}, ","), ",0.5,x");
}

// Two threads reverse texts of different lengths, so a scratch buffer shared between them would
// show up as a wrong result. The Chinese text takes three bytes a character in UTF-8 and must be
// reversed by character, not by byte.
TEST(StringExtensionTest, ReversesCharactersOnSeveralThreadsAtOnce) {
    const auto reverseOften = [](std::string text, const std::string& reversed) {
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(Reverse(text), reversed);
        StringBuilderExtension::Reverse(text);
        EXPECT_EQ(text, reversed);
    };
    const std::jthread other(reverseOften, "元拾壹", "壹拾元");
    reverseOften("abcdef", "fedcba");
}

TEST(StringExtensionTest, EncodesAndCompresses) {
    // GBK has no emoji, and the surrogate pair becomes one question mark, not two.
    EXPECT_EQ(Encode("a中😀", Core::Encoding::Utf16(), Core::Encoding::Gbk()), "a中?");
    EXPECT_EQ(Encode("a中", Core::Encoding::Ascii(), Core::Encoding::Utf8()), "a?");
    for (const char* text : {"", "a中😀"}) EXPECT_EQ(Decompress(Compress(text)), text);
    EXPECT_THROW(Decompress("not Base64!"), Core::FormatError);
    EXPECT_THROW(Decompress("bm90IGd6aXA="), Core::FormatError);
}

// Codes 0x21 to 0x7E move up by 0xFEE0, so A (0x41) becomes U+FF21, and the space becomes U+3000.
// The line feed and 0x7F lie outside that range and stay. On the way back U+FF5F stays too, being
// one past the full-width tilde U+FF5E.
TEST(StrUtilTest, FullWidthFormLeavesControlCharactersAndIsRestored) {
    EXPECT_EQ(StrUtil::ToSBC("A !~\n\x7F中"), "Ａ\u3000！～\n\x7F中");
    EXPECT_EQ(StrUtil::ToDBC("Ａ\u3000！～\n｟中"), "A !~\n｟中");
}

TEST(RegexUtilTest, PatternsAcceptAndRejectWhatTheirNamesSay) {
    using namespace RegexUtil;
    const struct {
        const Core::Regex& regex;
        std::vector<std::string> accepted;
        std::vector<std::string> rejected;
    } cases[] = {
        {RegexXml, {"config.xml", "level-pack2.XML"}, {"config.|||", "a--b.xml", std::string(200, 'a') + "!.xml"}},
        {RegexDomainName, {"www.example.com"}, {"example", "a/xb/"}},
        {RegexIpV4, {"10.0.0.255"}, {"10.0.0.256", "1.2.3"}},
        {RegexIpV6,
         {"2001:db8::1", "::", "fe80::", "1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7::", "::ffff:1.2.3.4", "1:2:3:4:5:6:1.2.3.4"},
         {"10.0.0.1", "1::2::3", "1:2:3:4:5:6:7", "1:2:3:4::5:6:7:8", "12345::", "::1 x", ":::"}},
        {RegexIpV4OrV6, {"10.0.0.1", "2001:db8::1"}, {"10.0.0.1x", "x::1"}},
        {RegexUrl, {"https://a.b/c"}, {"_://a"}},
        {RegexTelephone, {"13812345678", "14712345678", "15912345678"}, {"14|12345678", "15412345678"}},
        {RegexDoubleByte, {"a中"}, {"aé"}},
        {RegexHtml, {"<b>x</b>"}, {"x < y"}},
        {RegexPwdStrong, {"Abcdefg1"}, {"abcdefg1"}},
    };
    for (const auto& [regex, accepted, rejected] : cases) {
        for (const std::string& text : accepted) EXPECT_TRUE(IsMatch(text, regex)) << text;
        for (const std::string& text : rejected) EXPECT_FALSE(IsMatch(text, regex)) << text;
    }
}

}  // namespace
}  // namespace Tarn::Util
