#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/layers.h"

namespace Tarn::Util {

/// Making masks. A name that no layer has adds nothing, and an index counts modulo 32.
namespace LayerUtil {

Engine::LayerSet NameToMask(const std::vector<std::string>& layerNames);
Engine::LayerSet Create(const std::vector<std::string>& layerNames);
Engine::LayerSet GetLayerMaskByIndex(const std::vector<int>& indexs);
Engine::LayerSet Create(const std::vector<int>& indexs);

}  // namespace LayerUtil

namespace LayerMaskExtension {

bool Contains(Engine::LayerSet mask, int layerIndex);

/// The other way round: whether `other` holds the layer whose index is the value of `mask`.
bool Contains(Engine::LayerSet mask, Engine::LayerSet other);

/// The highest layer in the mask. For an empty one, it logs an error and gives -1.
int GetLayerIndex(Engine::LayerSet mask);

Engine::LayerSet Inverse(Engine::LayerSet mask);
Engine::LayerSet AddToMask(Engine::LayerSet mask, const std::vector<std::string>& layerNames);
Engine::LayerSet RemoveFromMask(Engine::LayerSet mask, const std::vector<std::string>& layerNames);

/// The names of the mask's layers that have one, lowest first.
std::vector<std::string> MaskToNames(Engine::LayerSet mask);
std::string MaskToString(Engine::LayerSet mask, std::string_view delimiter = ", ");

}  // namespace LayerMaskExtension
}  // namespace Tarn::Util
