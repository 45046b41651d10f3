#pragma once

#include <type_traits>

#include "platform/core/error.h"

/// The tests for "nothing there" that the generic collection helpers share.
namespace Tarn::Util::Absence {

/// True for a null pointer or Core::Value, an empty optional and a Ref that was never set; false for any other value.
/// A Ref to a destroyed object is not null here: it still has its identity as an element or a key.
template <class T>
bool IsNull(const T& value) {
    if constexpr (requires { value.IsUnset(); }) {
        return value.IsUnset();
    } else if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else if constexpr (std::is_pointer_v<T> || requires { value.operator bool(); }) {
        return !value;
    } else {
        return false;
    }
}

/// Throws Core::NullReferenceError for an empty std::function or a null function pointer.
template <class Callback>
void Require(const Callback& callback) {
    if (IsNull(callback)) throw Core::NullReferenceError("The callback is absent.");
}

}  // namespace Tarn::Util::Absence
