#pragma once

#include <string>
#include <string_view>

#include "data/json/json_mapper.h"

/// Shortcuts to the mapper, and passes over JSON text that do not parse it.
namespace Tarn::Data::Json::JsonUtil {

/// The compact JSON text of `obj`.
template <class T>
std::string ToJson(const T& obj) {
    return JsonMapper::ToJson(obj, false);
}

template <class T>
T ToObject(std::string text) {
    return JsonMapper::ToObject<T>(std::move(text));
}

/// Lays compact JSON out with line feeds and tabs: a string after "{" or "," starts a line, and so does a "}".
std::string Format(std::string_view text);

/// Removes the spaces, tabs and line ends that lie outside double-quoted strings.
std::string MergeOneLine(std::string_view text);

}  // namespace Tarn::Data::Json::JsonUtil
