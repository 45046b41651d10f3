#pragma once

#include "data/update/res_manager.h"

/// Loading that prefers a file of the update folder to what is built in. Main thread only.
///
/// For "UI/Main" that file is "UI/<the MD5 of main>.asset", else "UI/main.asset". It is a bundle, and it alone decides:
/// when it lacks the asset or is no bundle, the result is null. What comes from it is cached until the next scene load.
/// Hold on to the pointer for as long as a Template is needed.
namespace Tarn::Update::UResources {

/// Null when there is none of that type. Throws Core::IoError for an update file that cannot be read, and
/// Engine::AssetError for a malformed asset.
std::shared_ptr<Engine::Asset> Load(std::string_view path, const Core::Type& type);

/// Loads whatever is at `path`, and throws Core::InvalidCastError if that is not a T.
template <class T = Engine::Asset>
std::shared_ptr<T> Load(std::string_view path) {
    return Core::Value(Load(path, Core::TypeOf<Engine::Asset>())).As<std::shared_ptr<T>>();
}

/// Answers at once from the cache, else in a later frame. Requests for one path share a load and are answered in
/// order. What Load would throw is logged, and gives null.
void LoadAsync(std::string_view path, const Core::Type& type, AssetCallback onDone);

template <class T = Engine::Asset>
void LoadAsync(std::string_view path, AssetCallback onDone) {
    LoadAsync(path, Core::TypeOf<T>(), std::move(onDone));
}

/// The update file for `path` as it is written, if there is one.
std::optional<std::filesystem::path> LoadFile(std::string_view path);

/// Opens the scene's update file, if there is one, until the next scene load, and tells whether Engine::Scenes can load
/// a scene of that name now. The second form answers at once unless there is a file to open.
bool LoadScene(const std::string& path);
void LoadSceneAsync(const std::string& path, SceneCallback onDone);

/// Reads a plain file: the update file for `path`, else the packaged one. The request has finished, and has an error
/// text if the file could not be read; for a path that leads out of the packaged folder, nothing is read and the error
/// names the path. The first form blocks.
std::shared_ptr<Engine::WebRequest> LoadPackagedAsset(std::string_view path);
void LoadPackagedAssetAsync(std::string_view path, RequestCallback onDone);

}  // namespace Tarn::Update::UResources
