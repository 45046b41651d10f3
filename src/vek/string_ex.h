#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace Vek::StringEx {

/// Reads pairs such as "a=1;b=2", dropping whatever follows a second `secondSp` in a piece. Throws IndexError for a
/// piece without one, even an empty piece.
std::vector<std::pair<std::string, std::string>> ToKVList(std::string_view str, char firstSp, char secondSp);

/// The type of that full name if it is one of Vek's own or a built-in one, else null.
const Core::Type* GetTypeByName(std::string_view name);

}  // namespace Vek::StringEx
