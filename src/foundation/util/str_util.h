#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/string_extension.h"

namespace Tarn::Util::StrUtil {

/// Whether the text is there and holds more than white space.
bool IsValid(MaybeText str);

/// An absent text equals only another absent one.
bool Equals(MaybeText str1, MaybeText str2);

/// One number for each part between separators. A part that is none, even an empty one, is a Core::FormatError.
std::vector<int> SplitToInt(std::string_view str, char16_t split);
std::vector<float> SplitToFloat(std::string_view str, char16_t split);

/// The text forms of the values with `split` between neighbours. An absent value has the empty text.
template <class T = Core::Value>
std::string ArrayToString(const std::vector<T>& array, std::string_view split = "") {
    std::string text;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i > 0) text += split;
        text += Core::Convert::ToText(array[i]);
    }
    return text;
}

/// Turns the blank and the printable ASCII characters into their full-width forms.
std::string ToSBC(std::string_view input);

/// The reverse of ToSBC.
std::string ToDBC(std::string_view input);

}  // namespace Tarn::Util::StrUtil
