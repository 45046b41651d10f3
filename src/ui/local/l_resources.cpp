/*
 * Wraps each UResources operation in two attempts: first with the path put into the current
 * language's folder, then with the path as given. The direct calls test the first result and
 * repeat, while the asynchronous ones do so in a callback placed around the caller's. Before a
 * language is chosen the folder is empty, so both attempts use the same path.
 */
#include "ui/local/l_resources.h"

#include "ui/local/localization.h"

namespace Tarn::Local::LResources {

namespace UResources = Update::UResources;
using Localization::ConvertAssetPath;

std::optional<std::filesystem::path> LoadFile(std::string_view path) {
    std::optional<std::filesystem::path> file = UResources::LoadFile(ConvertAssetPath(path));
    return file ? file : UResources::LoadFile(path);
}

std::shared_ptr<Engine::Asset> Load(std::string_view path, const Core::Type& type) {
    std::shared_ptr<Engine::Asset> asset = UResources::Load(ConvertAssetPath(path), type);
    return asset ? asset : UResources::Load(path, type);
}

void LoadAsync(std::string_view path, const Core::Type& type, Update::AssetCallback onDone) {
    // The path is copied because the view may be gone when the answer comes. `type` is held by
    // reference and must outlive the request.
    auto orNeutral = [neutral = std::string(path), &type,
                      onDone = std::move(onDone)](const std::shared_ptr<Engine::Asset>& asset) {
        if (!asset) {
            // The second attempt reports straight to `onDone`, even when it finds nothing either.
            UResources::LoadAsync(neutral, type, onDone);
        } else if (onDone) {
            onDone(asset);
        }
    };
    UResources::LoadAsync(ConvertAssetPath(path), type, std::move(orNeutral));
}

std::shared_ptr<Engine::WebRequest> LoadPackagedAsset(std::string_view path) {
    std::shared_ptr<Engine::WebRequest> request = UResources::LoadPackagedAsset(ConvertAssetPath(path));
    return request->Error().empty() ? request : UResources::LoadPackagedAsset(path);
}

void LoadPackagedAssetAsync(std::string_view path, Update::RequestCallback onDone) {
    auto orNeutral = [neutral = std::string(path),
                      onDone = std::move(onDone)](const std::shared_ptr<Engine::WebRequest>& request) {
        if (!request->Error().empty()) {
            UResources::LoadPackagedAssetAsync(neutral, onDone);
        } else if (onDone) {
            onDone(request);
        }
    };
    UResources::LoadPackagedAssetAsync(ConvertAssetPath(path), std::move(orNeutral));
}

}  // namespace Tarn::Local::LResources
