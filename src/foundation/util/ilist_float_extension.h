#pragma once

#include <span>

/// The extremes of a list of floats. Not-a-number elements are passed over.
namespace Tarn::Util::IListFloatExtension {

/// The lowest finite float for an empty list.
float Max(std::span<const float> list);

/// The highest finite float for an empty list.
float Min(std::span<const float> list);

}  // namespace Tarn::Util::IListFloatExtension
