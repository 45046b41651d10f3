#pragma once

#include <string>

#include "platform/core/big_int.h"

namespace Vek::TextUtil {

/// A large number in about three digits: 999, 1,000, 1.00K, 15.3M, then B, G, T, Aa, Ab and so on. Only with `sign` is
/// there a "+" or a "-": without it a negative number shows its magnitude. NaN and the infinities give their names.
std::string ToShortString(double value, bool sign);

/// The same in whole-number steps, which may stop one suffix earlier: 1,000,500 gives 1,001K.
std::string ToShortString(const Core::BigInt& value, bool sign);

/// 0.256 gives "26%".
std::string RateToString(float rate);

}  // namespace Vek::TextUtil
