#include "data/update/u_resources.h"

#include "platform/assets/resources.h"
#include "platform/scene/loop.h"

namespace Tarn::Update::UResources {

std::shared_ptr<Engine::Asset> Load(std::string_view path, const Core::Type& type) {
    return Engine::Loop::IsPlaying() ? ResManager::Ins()->Load(path, type) : Engine::Resources::Load(path, type);
}

void LoadAsync(std::string_view path, const Core::Type& type, AssetCallback onDone) {
    ResManager::Ins()->LoadAsync(path, type, std::move(onDone));
}

std::optional<std::filesystem::path> LoadFile(std::string_view path) {
    return ResManager::Ins()->GetFileInfoFromDownloadedFiles(path);
}

bool LoadScene(const std::string& path) {
    return ResManager::Ins()->LoadScene(path);
}

void LoadSceneAsync(const std::string& path, SceneCallback onDone) {
    ResManager::Ins()->LoadSceneAsync(path, std::move(onDone));
}

std::shared_ptr<Engine::WebRequest> LoadPackagedAsset(std::string_view path) {
    return ResManager::Ins()->LoadPackagedAsset(path);
}

void LoadPackagedAssetAsync(std::string_view path, RequestCallback onDone) {
    ResManager::Ins()->LoadPackagedAssetAsync(path, std::move(onDone));
}

}  // namespace Tarn::Update::UResources
