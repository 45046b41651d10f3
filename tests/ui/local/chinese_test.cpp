/*
 * Checks two text helpers by tables: amounts of money written out in Chinese, and the pinyin or
 * initials of Chinese text. Amounts are parsed from strings, so no binary rounding enters before
 * the conversion. The initials are also tested at the exact GBK codes where one letter gives way
 * to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/encoding.h"
#include "ui/local/chinese_money.h"
#include "ui/local/chinese_spell_util.h"

namespace Tarn::Local::Chinese {
namespace {

using ChineseSpellUtil::ConvertToPinyin;
using ChineseSpellUtil::GetFirstLetter;

TEST(ChineseMoneyTest, WritesAmounts) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "零元"},
        {"-0.009", "零元"},
        {"0.01", "壹分"},
        {"0.29", "贰角玖分"},
        {"0.5", "伍角"},
        {"1.05", "壹元零伍分"},
        {"10.01", "壹拾元零壹分"},
        {"-12.349", "负壹拾贰元叁角肆分"},
        {"101", "壹佰零壹元"},
        {"1010", "壹仟零壹拾元"},
        {"20000.05", "贰万元零伍分"},
        {"100010", "壹拾万零壹拾元"},
        {"1000100", "壹佰万零壹佰元"},
        {"100000001", "壹亿零壹元"},
        {"110000000", "壹亿壹仟万元"},
        {"12345678901.23", "壹佰贰拾叁亿肆仟伍佰陆拾柒万捌仟玖佰零壹元贰角叁分"},
        {"1000000000000", "壹万亿元"},
        {"10000000000000000", "壹亿亿元"},
        {"92233720368547758.07", "玖亿亿贰仟贰佰叁拾叁万柒仟贰佰零叁亿陆仟捌佰伍拾肆万柒仟柒佰伍拾捌元零柒分"},
        {"92233720368547758.08", "金额超出范围"},
        {"-92233720368547758.08", "金额超出范围"},
        {"79228162514264337593543950335", "金额超出范围"}};
    for (const auto& [amount, text] : cases) {
        ChineseMoney money(Core::Decimal::Parse(amount));
        EXPECT_EQ(money.ToString(), text) << amount;
        // A second call must give the same text, so the conversion may not use up the object's
        // state.
        EXPECT_EQ(money.ToString(), text) << amount << " again";
    }
}

// The units are fields of each object, and the text for zero follows a changed Yuan as well.
TEST(ChineseMoneyTest, UsesItsOwnUnits) {
    ChineseMoney money(Core::Decimal::Parse("3.5"));
    money.Yuan = "圆";
    money.Jiao = "毛";
    EXPECT_EQ(money.ToString(), "叁圆伍毛");
    EXPECT_EQ(money.ZeroString(), "零圆");
}

// Characters without a known spelling stay as they are in the pinyin but turn into one '?' each in
// the initials, whatever their length in bytes; ASCII letters pass through both. A character can
// have a pinyin and still no initial, as the third case shows.
TEST(ChineseSpellTest, SpellsWhatItKnowsAndLeavesTheRest) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a中国b", "aZhongGuob", "aZGb"},
        {"啊擦绿迅压座", "ACaLvXunYaZuo", "ACLXYZ"},
        {"深圳茜弋殄戛旮旯昴耄碜耋", "ShenZhenQianGeTianJiaGaLaMaoMaoChenDie", "S???????????"},
        {"亍丂國盃", "亍丂國盃", "????"},  // Second level; and of code page 936 only: below and among the first level.
        {"€a，😀中", "€a，😀Zhong", "?a??Z"},
        {"\xFF中", "\xFFZhong", "?Z"},
        {"", "", ""}};
    for (const auto& [text, pinyin, initials] : cases) {
        EXPECT_EQ(ConvertToPinyin(text), pinyin);
        EXPECT_EQ(GetFirstLetter(text), initials);
    }
}

TEST(ChineseSpellTest, EachInitialBeginsAtItsCode) {
    const std::pair<int, char> starts[] = {
        {45217, 'A'}, {45253, 'B'}, {45761, 'C'}, {46318, 'D'}, {46826, 'E'}, {47010, 'F'}, {47297, 'G'}, {47614, 'H'},
        {48119, 'J'}, {49062, 'K'}, {49324, 'L'}, {49896, 'M'}, {50371, 'N'}, {50614, 'O'}, {50622, 'P'}, {50906, 'Q'},
        {51387, 'R'}, {51446, 'S'}, {52218, 'T'}, {52698, 'W'}, {52980, 'X'}, {53689, 'Y'}, {54481, 'Z'}};
    // Splits the code into its high and low byte: 45217 is 0xB0A1 and gives the bytes B0 and A1.
    const auto character = [](int code) {
        return Core::Encoding::Gbk().Decode(Core::Bytes{std::uint8_t(code >> 8), std::uint8_t(code)});
    };
    char before = '?';
    for (const auto& [code, letter] : starts) {
        // Each pair straddles a border: 45252 still gives A and 45253 gives B. Before the first
        // border the result is '?', which is why the previous letter starts as that.
        EXPECT_EQ(GetFirstLetter(character(code - 1) + character(code)), (std::string{before, letter}));
        before = letter;
    }
}

}  // namespace
}  // namespace Tarn::Local::Chinese
