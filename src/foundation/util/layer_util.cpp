#include "foundation/util/layer_util.h"

#include <bit>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Tarn::Util {

using Engine::LayerMask;

LayerMask LayerUtil::NameToMask(const std::vector<std::string>& layerNames) {
    LayerMask mask;
    for (const std::string& name : layerNames) {
        if (const int layer = Engine::Layers::IndexOf(name); layer >= 0) mask.value |= LayerMask::Of(layer).value;
    }
    return mask;
}

LayerMask LayerUtil::Create(const std::vector<std::string>& layerNames) {
    return NameToMask(layerNames);
}

LayerMask LayerUtil::GetLayerMaskByIndex(const std::vector<int>& indexs) {
    LayerMask mask;
    for (const int index : indexs) mask.value |= LayerMask::Of(index).value;
    return mask;
}

LayerMask LayerUtil::Create(const std::vector<int>& indexs) {
    return GetLayerMaskByIndex(indexs);
}

bool LayerMaskExtension::Contains(LayerMask mask, int layerIndex) {
    return mask.Has(layerIndex);
}

bool LayerMaskExtension::Contains(LayerMask mask, LayerMask other) {
    return other.Has(mask.value);
}

int LayerMaskExtension::GetLayerIndex(LayerMask mask) {
    if (mask.value == 0) Core::Log::Error("获取layermask的序号时出错");
    return static_cast<int>(std::bit_width(static_cast<std::uint32_t>(mask.value))) - 1;
}

LayerMask LayerMaskExtension::Inverse(LayerMask mask) {
    return {~mask.value};
}

LayerMask LayerMaskExtension::AddToMask(LayerMask mask, const std::vector<std::string>& layerNames) {
    return {mask.value | LayerUtil::NameToMask(layerNames).value};
}

LayerMask LayerMaskExtension::RemoveFromMask(LayerMask mask, const std::vector<std::string>& layerNames) {
    return {mask.value & ~LayerUtil::NameToMask(layerNames).value};
}

std::vector<std::string> LayerMaskExtension::MaskToNames(LayerMask mask) {
    std::vector<std::string> names;
    for (int layer = 0; layer < Engine::Layers::kCount; ++layer) {
        std::string name = Engine::Layers::NameOf(layer);
        if (mask.Has(layer) && !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::string LayerMaskExtension::MaskToString(LayerMask mask, std::string_view delimiter) {
    return Core::Text::Join(MaskToNames(mask), delimiter);
}

}  // namespace Tarn::Util
