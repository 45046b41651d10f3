/*
 * Translates between layer names and numbers using the running loop's project settings, and lets
 * asset files write a LayerSet as a number or a list of names. The lookups need a Loop to exist,
 * since Loop::Current throws without one.
 */
#include "platform/scene/layers.h"

#include <algorithm>

#include "platform/core/reflection.h"
#include "platform/scene/loop.h"

namespace Engine {

int Layers::IndexOf(std::string_view name) {
    const std::vector<std::string>& names = Loop::Current().Project().layers;
    const auto found = std::ranges::find(names, name);
    // An empty name is refused here, or it would match the first unnamed layer in the list.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::NameOf(int layer) {
    const std::vector<std::string>& names = Loop::Current().Project().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string();
}

void LayerSet::Describe(Core::TypeBuilder<LayerSet>& type) {
    type.Name("Engine.LayerSet").ValueType().Field("value", &LayerSet::value);
    // The number is the bits themselves, not a layer: 5 means layers 0 and 2.
    type.ConvertsFrom<int>([](int bits) { return LayerSet{bits}; });
    type.ConvertsFrom<std::vector<std::string>>([](const std::vector<std::string>& names) {
        LayerSet mask;
        for (const std::string& name : names) {
            const int layer = Layers::IndexOf(name);
            if (layer < 0) throw Core::ArgumentError("There is no layer '" + name + "'");
            mask.value |= Of(layer).value;
        }
        return mask;
    });
}

REGISTER_TYPE(LayerSet);

}  // namespace Engine
