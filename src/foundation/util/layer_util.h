#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/layers.h"

namespace Tarn::Util {

/// Making masks. A name that no layer has adds nothing, and an index counts modulo 32.
namespace LayerUtil {

Engine::LayerMask NameToMask(const std::vector<std::string>& layerNames);
Engine::LayerMask Create(const std::vector<std::string>& layerNames);
Engine::LayerMask GetLayerMaskByIndex(const std::vector<int>& indexs);
Engine::LayerMask Create(const std::vector<int>& indexs);

}  // namespace LayerUtil

namespace LayerMaskExtension {

bool Contains(Engine::LayerMask mask, int layerIndex);

/// The other way round: whether `other` holds the layer whose index is the value of `mask`.
bool Contains(Engine::LayerMask mask, Engine::LayerMask other);

/// The highest layer in the mask. For an empty one, it logs an error and gives -1.
int GetLayerIndex(Engine::LayerMask mask);

Engine::LayerMask Inverse(Engine::LayerMask mask);
Engine::LayerMask AddToMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames);
Engine::LayerMask RemoveFromMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames);

/// The names of the mask's layers that have one, lowest first.
std::vector<std::string> MaskToNames(Engine::LayerMask mask);
std::string MaskToString(Engine::LayerMask mask, std::string_view delimiter = ", ");

}  // namespace LayerMaskExtension
}  // namespace Tarn::Util
