#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/assets/async_load.h"

/// The built-in assets, by their path below the asset folder without the extension, such as "Setting/GameSetting".
/// Either slash separates. What is loaded stays cached for as long as the loop lives.
namespace Engine::Resources {

/// The asset at `path` if there is one of that type, else null. A path that leads outside the asset folder is logged
/// and gives null. Throws AssetError for a malformed file.
std::shared_ptr<Asset> Load(std::string_view path, const Core::Type& type);

template <class T = Asset>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path, Core::TypeOf<T>()));
}

/// The root of the Template at `path`, ready for Clone; unset when there is none.
Ref<SceneObject> LoadTemplate(std::string_view path);

std::shared_ptr<AsyncLoad> LoadAsync(std::string_view path, const Core::Type& type);

/// The folder of plain files that ship with the game: "Packaged" in the first asset folder.
std::filesystem::path PackagedFolder();

}  // namespace Engine::Resources
