#pragma once

#include <string>

namespace Engine {

/// Marks a described field with a hint for tools to show beside it. The loop ignores it.
struct Tooltip {
    std::string text;
};

}  // namespace Engine
