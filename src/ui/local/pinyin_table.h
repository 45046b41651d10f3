#pragma once

#include <span>
#include <string_view>

namespace Tarn::Local::Chinese {

struct PinyinRow {
    int PinYinCodeValue;  ///< The GB2312 code of the syllable's first character, minus 65536.
    std::string_view PinYinName;
};

/// The 396 syllables of the first level of GB2312, by ascending code.
std::span<const PinyinRow> PinyinTable();

}  // namespace Tarn::Local::Chinese
