#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/common/error_code.h"
#include "platform/core/error.h"
#include "platform/core/event.h"

/// Guard checks. Whatever fails here throws a plain Core::Exception whose message is the text form of an ErrorCode.
namespace Tarn::Common::Error {

/// Raised with each error that OnError is about to throw.
inline Core::Event<const Core::Exception&> OnErrorCallback;

/// Throws an InternalError that is described by the kind and message of `exception`, and of its causes.
[[noreturn]] void OnError(const std::exception& exception);

/// Throws an InternalError that is described by `error`.
[[noreturn]] void OnError(const std::string& error);

[[noreturn]] void OnError(const ErrorCode& errorCode);

/// Throws an error with the record's Desc alone as its message and `exception` as its cause.
[[noreturn]] void OnError(const ErrorCode& errorCode, const std::exception_ptr& exception);

namespace Detail {

template <class T>
bool IsNullOrEmpty(const T& value) {
    if constexpr (std::is_convertible_v<T, const char*>) {
        const char* text = value;
        return !text || !*text;
    } else if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (requires { value->empty(); }) {
        return !value || value->empty();
    } else if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else if constexpr (std::is_pointer_v<T> || requires { *value; }) {
        return !value;
    } else {
        return false;
    }
}

[[noreturn]] void FailArgument(const std::string& name);

}  // namespace Detail

void Check(bool check, const std::string& error = {});

/// Fails with a new T, which gets an empty message if it needs one.
template <class T>
void Check(bool check) {
    if (check) return;
    if constexpr (std::is_default_constructible_v<T>) {
        OnError(T());
    } else {
        OnError(T(std::string()));
    }
}

/// `value` is a text, list or array, anything that can be null, or a pointer or optional of those. The failure is an
/// argument-null error for the parameter named `error`.
template <class T>
void CheckNotNullOrEmpty(const T& value, const std::string& error = {}) {
    if (Detail::IsNullOrEmpty(value)) Detail::FailArgument(error);
}

template <class T>
void CheckNullOrEmpty(const T& value, const std::string& error = {}) {
    if (!Detail::IsNullOrEmpty(value)) Detail::FailArgument(error);
}

/// Runs `action`. An error of type T is shown to `onError` and then goes to OnError; any other passes through.
template <class T = std::exception>
void Run(const std::function<void()>& action, const std::function<void(const std::type_identity_t<T>&)>& onError = {}) {
    try {
        action();
    } catch (const T& error) {
        if (onError) onError(error);
        OnError(error);
    }
}

}  // namespace Tarn::Common::Error
