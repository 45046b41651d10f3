/*
 * Connects an AssetLibrary to folders on disk, for the loop's built-in assets and for the project
 * settings. The service drops its cached assets at the Release stage, while ReadProjectSettings
 * uses a short-lived library of its own and does not need the service.
 */
#include "platform/assets/built_in_assets.h"

#include "platform/assets/asset_file.h"
#include "platform/core/file.h"
#include "platform/scene/layers.h"

namespace Engine {
namespace {

AssetLibrary::Source FolderSource(std::vector<std::filesystem::path> folders) {
    return [folders = std::move(folders)](const std::string& path) -> std::optional<Core::Bytes> {
        // Folders are tried in order, so a file in an earlier one hides its namesakes in later
        // ones. The error code makes a folder that cannot be examined count as not having the
        // file, where the other overload would throw.
        for (const std::filesystem::path& folder : folders) {
            std::error_code unreadable;
            if (is_regular_file(folder / path, unreadable)) return Core::File::ReadBytes(folder / path);
        }
        return std::nullopt;
    };
}

}  // namespace

BuiltInAssets::BuiltInAssets()
    : library(std::make_shared<AssetLibrary>(FolderSource(Loop::Current().Settings().assetFolders))) {
    Loop::Current().Schedule(Stage::Release, [this] { Release(); });
}

void BuiltInAssets::Release() {
    sceneSource = nullptr;
    library->DropAssets();
}

ProjectSettings ReadProjectSettings(const std::vector<std::filesystem::path>& assetFolders) {
    const std::string file = "project.yaml";
    AssetLibrary library(FolderSource(assetFolders));
    const std::optional<Core::Bytes> bytes = library.Read(file);
    if (!bytes) throw AssetError(file + " is in none of the asset folders");

    auto project =
        ReadValueFile(library, file, Core::AsText(*bytes), Core::TypeOf<ProjectSettings>()).As<ProjectSettings>();
    if (project.layers.size() > Layers::kCount) throw AssetError(file + ": there are more than 32 layers");
    return project;
}

}  // namespace Engine
