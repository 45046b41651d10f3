#pragma once

#include "data/update/u_resources.h"

/// UResources for the current language: each operation looks in the language's folder first, and at the path itself
/// only when that gives nothing. Main thread only.
namespace Tarn::Local::LResources {

std::optional<std::filesystem::path> LoadFile(std::string_view path);

std::shared_ptr<Engine::Asset> Load(std::string_view path, const Core::Type& type);

/// Asks for a T. Throws Core::InvalidCastError when the cache answers with something else.
template <class T = Engine::Asset>
std::shared_ptr<T> Load(std::string_view path) {
    return Core::Value(Load(path, Core::TypeOf<T>())).As<std::shared_ptr<T>>();
}

void LoadAsync(std::string_view path, const Core::Type& type, Update::AssetCallback onDone);

template <class T = Engine::Asset>
void LoadAsync(std::string_view path, Update::AssetCallback onDone) {
    LoadAsync(path, Core::TypeOf<T>(), std::move(onDone));
}

std::shared_ptr<Engine::WebRequest> LoadPackagedAsset(std::string_view path);
void LoadPackagedAssetAsync(std::string_view path, Update::RequestCallback onDone);

}  // namespace Tarn::Local::LResources
