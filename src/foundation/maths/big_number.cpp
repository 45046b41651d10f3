#include "foundation/maths/big_number.h"

#include <algorithm>
#include <cstddef>

namespace Tarn::Maths::BigNumber {
namespace {

constexpr std::ptrdiff_t kGroupSize = 3;

/// How many groups one unit letter takes from a number of `length` digits; 0 when it is short enough.
std::ptrdiff_t GroupsToCut(std::ptrdiff_t length, int retentionDigit) {
    const std::ptrdiff_t surplus = length - retentionDigit;
    if (length <= 0 || surplus <= 1) return 0;
    // Rounding up with a retention of one group or less could cut every digit.
    const bool roundUp = retentionDigit > kGroupSize && surplus % kGroupSize != 0;
    return std::min(surplus / kGroupSize + (roundUp ? 1 : 0), std::ssize(Unit));
}

}  // namespace

std::string Formart(std::string_view number, bool useSplit, int retentionDigit) {
    std::ptrdiff_t length = std::ssize(number);
    std::string units;
    while (const std::ptrdiff_t groups = GroupsToCut(length, retentionDigit)) {
        units.insert(0, Unit[groups - 1]);
        length -= groups * kGroupSize;
    }

    std::string text;
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        if (useSplit && i > 0 && (length - i) % kGroupSize == 0) text += Split;
        text += number[i];
    }
    return text + ' ' + units;
}

}  // namespace Tarn::Maths::BigNumber
