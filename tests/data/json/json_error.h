#pragma once

#include <string>

#include "data/json/json_exception.h"

namespace Testing {

/// The message of the `Error` that `action` throws, or "no error".
template <class Error = Tarn::Data::Json::JsonException, class Action>
std::string JsonError(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace Testing
