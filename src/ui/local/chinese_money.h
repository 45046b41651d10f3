#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/core/decimal.h"

namespace Tarn::Local::Chinese {

/// An amount in the capital numerals of cheques and receipts: 1010.5 is 壹仟零壹拾元伍角.
class ChineseMoney {
public:
    /// What is finer than hundredths is cut off.
    explicit ChineseMoney(const Core::Decimal& money);

    /// "金额超出范围" when the hundredths do not fit 64 bits.
    std::string ToString();

    /// The text of an amount of nothing.
    std::string ZeroString() const;

    /// One character each: the text is built from its end and then reversed.
    std::string Yuan = "元";
    std::string Jiao = "角";
    std::string Fen = "分";

    /// The numerals from 0 to 9.
    static inline std::string Digit = "零壹贰叁肆伍陆柒捌玖";

private:
    void WriteGroups();
    void WriteSection(std::span<const std::string_view> units);
    void MarkSkippedPlaces();
    void DropFromEnd(std::string_view unit);

    bool _isAllZero = true;  ///< The section being written has had only zeros so far.
    bool _isPreZero = true;  ///< The digit read last was a zero.
    bool _overflow = false;
    std::int64_t _money100 = 0;
    std::int64_t _value = 0;  ///< The digits still to write.
    std::string stringBuilder;
};

}  // namespace Tarn::Local::Chinese
