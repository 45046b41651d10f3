#pragma once

#include <string>

#include "foundation/util/string_extension.h"

/// Changes to a text buffer, in place.
namespace Tarn::Util::StringBuilderExtension {

/// Reverses its 16-bit units.
inline void Reverse(std::string& buffer) {
    buffer = StringExtension::Reverse(buffer);
}

inline void Clear(std::string& buffer) {
    buffer.clear();
}

}  // namespace Tarn::Util::StringBuilderExtension
