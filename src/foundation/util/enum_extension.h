#pragma once

#include <string_view>

#include "platform/core/reflection.h"

namespace Tarn::Util::EnumExtension {

/// Finds the member of a described enumeration by its exact name; numbers and lists of names do not count. Without one,
/// `returnValue` becomes the default. The first argument only names the type.
template <class T>
bool TryParse(T /*theEnum*/, std::string_view valueToParse, T& returnValue) {
    returnValue = T();
    for (const Core::Enumerator& member : Core::TypeOf<T>().Enumerators()) {
        if (member.name != valueToParse) continue;
        returnValue = static_cast<T>(member.number);
        return true;
    }
    return false;
}

}  // namespace Tarn::Util::EnumExtension
