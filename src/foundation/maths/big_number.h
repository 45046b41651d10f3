#pragma once

#include <array>
#include <string>
#include <string_view>

/// Shortens long decimal numbers for display.
namespace Tarn::Maths::BigNumber {

/// One letter for each step of three digits.
inline constexpr std::array<std::string_view, 8> Unit = {"K", "M", "G", "T", "P", "E", "Z", "Y"};
inline constexpr std::string_view Split = ",";

/// Cuts groups of three from the end of `number` (digits only) until about `retentionDigit` remain, and returns those,
/// a space and the unit: "12345678" gives "12,345 K". More than eight groups take several letters, smallest first.
/// The space is there also without a unit.
std::string Formart(std::string_view number, bool useSplit = true, int retentionDigit = 6);

}  // namespace Tarn::Maths::BigNumber
