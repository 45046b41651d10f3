#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset_library.h"
#include "platform/scene/tree_builder.h"

/// The readers of the YAML formats in docs/assets.md. `file` is the name for messages, and `library` is where the paths
/// in the text are looked up. Every fault is an AssetError.
namespace Engine {

/// A template or a data asset.
std::shared_ptr<Asset> ReadAssetFile(AssetLibrary& library, const std::string& file, std::string_view text);

/// Adds the objects of a scene to `objects`, complete but dormant.
void ReadSceneFile(AssetLibrary& library, const std::string& file, std::string_view text, TreeBuilder& objects);

/// A file that is one value of a known type.
Core::Value ReadValueFile(AssetLibrary& library, const std::string& file, std::string_view text,
                          const Core::Type& type);

}  // namespace Engine
