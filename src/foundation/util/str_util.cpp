#include "foundation/util/str_util.h"

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Tarn::Util::StrUtil {
namespace {

/// Where a width keeps its blank and its run of printable characters from "!" to "~".
struct Width {
    char16_t blank;
    char16_t firstPrintable;
};

constexpr Width kHalfWidth{u' ', u'!'};
constexpr Width kFullWidth{u'\u3000', u'\uFF01'};
constexpr int kPrintableCount = '~' - '!' + 1;

std::string ChangeWidth(std::string_view input, Width from, Width to) {
    std::u16string units = Core::Text::ToUtf16(input);
    for (char16_t& unit : units) {
        const int place = unit - from.firstPrintable;
        if (unit == from.blank) {
            unit = to.blank;
        } else if (place >= 0 && place < kPrintableCount) {
            unit = static_cast<char16_t>(to.firstPrintable + place);
        }
    }
    return Core::Text::ToUtf8(units);
}

template <class T>
std::vector<T> SplitToNumbers(std::string_view str, char16_t split) {
    std::vector<T> numbers;
    for (const std::string& part : Core::Text::Split(str, Core::Text::ToUtf8(split))) {
        numbers.push_back(Core::Number::Parse<T>(part));
    }
    return numbers;
}

}  // namespace

bool IsValid(MaybeText str) {
    return str && !Core::Text::Trim(*str).empty();
}

bool Equals(MaybeText str1, MaybeText str2) {
    return str1 == str2;
}

std::vector<int> SplitToInt(std::string_view str, char16_t split) {
    return SplitToNumbers<int>(str, split);
}

std::vector<float> SplitToFloat(std::string_view str, char16_t split) {
    return SplitToNumbers<float>(str, split);
}

std::string ToSBC(std::string_view input) {
    return ChangeWidth(input, kHalfWidth, kFullWidth);
}

std::string ToDBC(std::string_view input) {
    return ChangeWidth(input, kFullWidth, kHalfWidth);
}

}  // namespace Tarn::Util::StrUtil
