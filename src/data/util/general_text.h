#pragma once

#include <concepts>
#include <string>

#include "platform/core/number.h"

namespace Tarn::Data {

/// How JSON and the save store spell a number or a bool. A float keeps 7 significant digits and a double 15, which
/// hides rounding noise but may not read back as the very same value.
template <class T>
std::string GeneralText(T value) {
    if constexpr (std::floating_point<T>) {
        return Core::Number::Format(value, std::same_as<T, float> ? "G7" : "G15");
    } else {
        return Core::Number::ToText(value);
    }
}

}  // namespace Tarn::Data
