#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/scene/loop.h"

namespace Engine {

/// The loop's service that holds the library over its asset folders, and knows which bundles are open.
struct BuiltInAssets {
    BuiltInAssets();
    static BuiltInAssets& Get() { return Loop::Service<BuiltInAssets>(); }

    /// Lets go of every asset, while the services that made them still exist. The loop's Release stage calls it.
    void Release();

    const std::shared_ptr<AssetLibrary> library;
    std::vector<std::weak_ptr<AssetLibrary>> bundles;

    /// Where the current scene came from. It keeps alive the templates that the scene refers to.
    std::shared_ptr<AssetLibrary> sceneSource;
};

/// Reads project.yaml from the first folder that has one. Throws AssetError when none has, or it is malformed.
ProjectSettings ReadProjectSettings(const std::vector<std::filesystem::path>& assetFolders);

}  // namespace Engine
