#pragma once

#include <string>
#include <string_view>

/// Pinyin without tones. It rests on the 3,755 first-level characters of GB2312 being ordered by their sound, so each
/// character has one reading. Safe on any thread.
namespace Tarn::Local::Chinese::ChineseSpellUtil {

/// Replaces each of those characters, and eleven rarer ones, by its capitalised syllable: 中国 gives "ZhongGuo".
/// Everything else stays as it is.
std::string ConvertToPinyin(std::string_view str);

/// One letter for each character: the capital initial of a first-level one, ASCII as it is, and "?" for the rest.
std::string GetFirstLetter(std::string_view str);

}  // namespace Tarn::Local::Chinese::ChineseSpellUtil
