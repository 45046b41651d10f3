/*
 * Converts between layer names, layer indices and masks that hold one bit per layer. The makers
 * start empty and OR in one layer at a time, so order and duplicates make no difference. Adding or
 * removing by name first builds a mask with NameToMask, and the text form is built on MaskToNames.
 */
#include "foundation/util/layer_util.h"

#include <bit>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Tarn::Util {

using Engine::LayerSet;

LayerSet LayerUtil::NameToMask(const std::vector<std::string>& layerNames) {
    LayerSet mask;
    for (const std::string& name : layerNames) {
        // The check keeps out the negative result for an unknown name; as indices count modulo 32,
        // -1 would otherwise set layer 31.
        if (const int layer = Engine::Layers::IndexOf(name); layer >= 0) mask.value |= LayerSet::Of(layer).value;
    }
    return mask;
}

LayerSet LayerUtil::Create(const std::vector<std::string>& layerNames) {
    return NameToMask(layerNames);
}

LayerSet LayerUtil::GetLayerMaskByIndex(const std::vector<int>& indexs) {
    LayerSet mask;
    for (const int index : indexs) mask.value |= LayerSet::Of(index).value;
    return mask;
}

LayerSet LayerUtil::Create(const std::vector<int>& indexs) {
    return GetLayerMaskByIndex(indexs);
}

bool LayerMaskExtension::Contains(LayerSet mask, int layerIndex) {
    return mask.Has(layerIndex);
}

bool LayerMaskExtension::Contains(LayerSet mask, LayerSet other) {
    return other.Has(mask.value);
}

int LayerMaskExtension::GetLayerIndex(LayerSet mask) {
    if (mask.value == 0) Core::Log::Error("获取layermask的序号时出错");
    // The bit width is one more than the highest set bit's index: a mask of 0b1010 has width 4 and
    // gives layer 3, and an empty one has width 0 and gives -1.
    return static_cast<int>(std::bit_width(static_cast<std::uint32_t>(mask.value))) - 1;
}

LayerSet LayerMaskExtension::Inverse(LayerSet mask) {
    return {~mask.value};
}

LayerSet LayerMaskExtension::AddToMask(LayerSet mask, const std::vector<std::string>& layerNames) {
    return {mask.value | LayerUtil::NameToMask(layerNames).value};
}

LayerSet LayerMaskExtension::RemoveFromMask(LayerSet mask, const std::vector<std::string>& layerNames) {
    return {mask.value & ~LayerUtil::NameToMask(layerNames).value};
}

std::vector<std::string> LayerMaskExtension::MaskToNames(LayerSet mask) {
    std::vector<std::string> names;
    for (int layer = 0; layer < Engine::Layers::kCount; ++layer) {
        std::string name = Engine::Layers::NameOf(layer);
        // Layers without a name are dropped here, so turning the names back into a mask can lose
        // bits.
        if (mask.Has(layer) && !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::string LayerMaskExtension::MaskToString(LayerSet mask, std::string_view delimiter) {
    return Core::Text::Join(MaskToNames(mask), delimiter);
}

}  // namespace Tarn::Util
