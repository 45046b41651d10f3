/*
 * Spells Chinese text by sound, one code point at a time. A character is encoded to code page 936,
 * and its two-byte code is looked up in a table of syllables sorted by their first code.
 * `ConvertToPinyin` tries a short list of exceptions before that, whereas `GetFirstLetter` goes to
 * the table alone, so 圳 gives "Zhen" in the one and "?" in the other.
 */
#include "ui/local/chinese_spell_util.h"

#include <algorithm>
#include <optional>

#include "platform/core/encoding.h"
#include "platform/core/text.h"
#include "ui/local/pinyin_table.h"

namespace Tarn::Local::Chinese::ChineseSpellUtil {
namespace {

constexpr int kKeyOffset = 65536;
constexpr int kFirstLevelBegin = 45217;
constexpr int kFirstLevelLast = 55289;

/// Code page 936 puts further characters, in no order of sound, below this second byte.
constexpr int kLowestSecondByte = 0xA1;

struct FixedSpelling {
    std::string_view character;
    std::string_view syllable;
};

constexpr FixedSpelling kFixedSpellings[] = {{"圳", "Zhen"}, {"茜", "Qian"}, {"弋", "Ge"}, {"殄", "Tian"},
                                             {"戛", "Jia"},  {"旮", "Ga"},   {"旯", "La"}, {"昴", "Mao"},
                                             {"耄", "Mao"},  {"碜", "Chen"}, {"耋", "Die"}};

/// Removes the first character from `text` and returns its bytes.
std::string_view TakeCharacter(std::string_view& text) {
    // The result points into the caller's text, so it is valid only as long as that is.
    const std::string_view whole = text;
    Core::Text::TakeCodePoint(text);
    return whole.substr(0, whole.size() - text.size());
}

bool IsAscii(std::string_view character) {
    return Core::AsBytes(character).front() < 0x80;
}

std::optional<std::string_view> FirstLevelSyllable(std::string_view character) {
    if (IsAscii(character)) return std::nullopt;
    const Core::Bytes bytes = Core::Encoding::Gbk().Encode(character);
    if (bytes.size() != 2 || bytes[1] < kLowestSecondByte) return std::nullopt;
    const int code = bytes[0] << 8 | bytes[1];
    if (code < kFirstLevelBegin || code > kFirstLevelLast) return std::nullopt;
    // Table codes are the two-byte code less 65536. 中 is D6 D0, thus 54992, and is looked up as
    // -10544. The search finds the first row beyond the code, and the row before it holds the
    // syllable. This needs rows in ascending order, the first not above 45217 - 65536 = -20319, or
    // `std::prev` would step before the table.
    const auto nextRow = std::ranges::upper_bound(PinyinTable(), code - kKeyOffset, {}, &PinyinRow::PinYinCodeValue);
    return std::prev(nextRow)->PinYinName;
}

std::string_view Spell(std::string_view character) {
    const auto* fixed = std::ranges::find(kFixedSpellings, character, &FixedSpelling::character);
    return fixed != std::end(kFixedSpellings) ? fixed->syllable : FirstLevelSyllable(character).value_or(character);
}

}  // namespace

std::string ConvertToPinyin(std::string_view str) {
    std::string pinyin;
    while (!str.empty()) pinyin += Spell(TakeCharacter(str));
    return pinyin;
}

std::string GetFirstLetter(std::string_view str) {
    std::string letters;
    while (!str.empty()) {
        const std::string_view character = TakeCharacter(str);
        letters += IsAscii(character) ? character.front() : FirstLevelSyllable(character).value_or("?").front();
    }
    return letters;
}

}  // namespace Tarn::Local::Chinese::ChineseSpellUtil
