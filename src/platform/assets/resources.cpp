/*
 * Hands lookups to the library held by the current BuiltInAssets; an ArgumentError is logged and
 * becomes null, while other exceptions reach the caller.
 */
#include "platform/assets/resources.h"

#include "platform/assets/built_in_assets.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Engine {

std::shared_ptr<Asset> Resources::Load(std::string_view path, const Core::Type& type) {
    try {
        return BuiltInAssets::Get().library->Load(path, type);
    } catch (const Core::ArgumentError& outside) {
        Core::Log::Error(outside.Message());
        return nullptr;
    }
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    const std::shared_ptr<Template> found = Load<Template>(path);
    return found ? found->Root() : nullptr;
}

std::shared_ptr<AsyncLoad> Resources::LoadAsync(std::string_view path, const Core::Type& type) {
    // The path is copied because the view may be gone when the work runs; the type is only
    // referenced and must outlive the load.
    return AsyncLoad::Start([path = std::string(path), &type] { return Load(path, type); });
}

std::filesystem::path Resources::PackagedFolder() {
    return Loop::Current().Settings().assetFolders.at(0) / "Packaged";
}

}  // namespace Engine
