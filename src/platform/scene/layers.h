#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace Engine {

/// A set of layers: bit i stands for layer i. In asset files, a list of layer names or the number.
struct LayerSet {
    std::int32_t value = 0;

    static constexpr LayerSet All() { return {-1}; }

    /// Both take the low five bits of `layer`.
    static constexpr LayerSet Of(int layer) { return {static_cast<std::int32_t>(1U << (layer & 31))}; }
    constexpr bool Has(int layer) const { return (value & Of(layer).value) != 0; }
    constexpr bool operator==(const LayerSet&) const = default;

    static void Describe(Core::TypeBuilder<LayerSet>& type);
};

/// The names of the 32 object layers, as project.yaml gives them.
namespace Layers {

inline constexpr int kCount = 32;

/// -1 when no layer has that name.
int IndexOf(std::string_view name);

/// Empty for a layer without a name or outside the range.
std::string NameOf(int layer);

}  // namespace Layers
}  // namespace Engine
