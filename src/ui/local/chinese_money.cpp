/*
 * Turns an amount into capital numerals by taking digits from the lowest up and appending each
 * unit before its numeral, so that one reversal at the end puts everything in order. The
 * hundredths come first, then groups of four digits. `_value` shrinks as digits are taken, and the
 * two zero flags carry over from one section to the next.
 */
#include "ui/local/chinese_money.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "foundation/util/string_extension.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Tarn::Local::Chinese {
namespace {

constexpr std::string_view kTenThousand = "万";
constexpr std::string_view kHundredMillion = "亿";
constexpr std::string_view kTopGroup = "亿亿";
constexpr std::array<std::string_view, 4> kPlaceUnits = {"", "拾", "佰", "仟"};

std::string Numeral(int digit) {
    return Core::Text::Substring16(ChineseMoney::Digit, digit, 1);
}

}  // namespace

ChineseMoney::ChineseMoney(const Core::Decimal& money) {
    try {
        _money100 = (money * 100).ToInt64();
        // The smallest 64-bit number has no positive counterpart, so `std::abs` in `ToString`
        // could not take it.
        _overflow = _money100 == std::numeric_limits<std::int64_t>::min();
    } catch (const Core::OverflowError&) {
        _overflow = true;
    }
}

std::string ChineseMoney::ZeroString() const {
    return Numeral(0) + Yuan;
}

std::string ChineseMoney::ToString() {
    if (_overflow) return "金额超出范围";
    if (_money100 == 0) return ZeroString();

    stringBuilder.clear();
    _value = std::abs(_money100);
    WriteSection(std::array<std::string_view, 2>{Fen, Jiao});
    WriteGroups();
    if (_money100 < 0) stringBuilder += "负";
    return Util::StringExtension::Reverse(stringBuilder);
}

void ChineseMoney::WriteGroups() {
    const std::array<std::string_view, 5> units = {Yuan, kTenThousand, kHundredMillion, kTenThousand, kTopGroup};
    for (std::size_t group = 0; group < units.size() && _value != 0; ++group) {
        // Catches a zero in the top place of the group below: 10500 gives 壹万零伍佰元.
        MarkSkippedPlaces();
        // If the two groups below were empty, their 亿 still stands at the end and would double up
        // with 亿亿: 10 to the 16th gives 壹亿亿元.
        if (group == units.size() - 1) DropFromEnd(kHundredMillion);
        stringBuilder += units[group];
        WriteSection(kPlaceUnits);
        // An empty group of ten thousands is left out, where the units between them stay.
        if (group % 2 == 1 && _isAllZero) DropFromEnd(kTenThousand);
    }
}

void ChineseMoney::WriteSection(std::span<const std::string_view> units) {
    _isAllZero = true;
    for (const std::string_view unit : units) {
        if (_value == 0) return;
        const auto digit = static_cast<int>(_value % 10);
        if (digit != 0) {
            MarkSkippedPlaces();
            stringBuilder.append(unit).append(Numeral(digit));
            _isAllZero = false;
        }
        _isPreZero = digit == 0;
        _value /= 10;
    }
}

// Writes one zero for a whole run, and only between digits of a section or above it; trailing
// zeros leave no mark.
void ChineseMoney::MarkSkippedPlaces() {
    if (_isPreZero && !_isAllZero) stringBuilder += Numeral(0);
}

void ChineseMoney::DropFromEnd(std::string_view unit) {
    if (stringBuilder.ends_with(unit)) stringBuilder.resize(stringBuilder.size() - unit.size());
}

}  // namespace Tarn::Local::Chinese
