/*
 * Answers each path from a map that the loop holds as a service, and calls Read only for a path
 * that is not in it yet. Read picks the loader by type: an asset is loaded directly, anything else
 * comes from the root of a template.
 */
#include "game/shell/res.h"

#include <unordered_map>

#include "platform/assets/resources.h"
#include "platform/scene/loop.h"

namespace Res {
namespace {

using namespace Engine;

struct Cache {
    std::unordered_map<std::string, Core::Value> objects;
};

Core::Value Read(const std::string& path, const Core::Type& type) {
    if (type.IsA(Core::TypeOf<Asset>())) return Resources::Load(path, type);
    const Ref<SceneObject> root = Resources::LoadTemplate(path);
    if (root && type.IsA(Core::TypeOf<Component>())) return root->GetComponent(type);
    return root;
}

}  // namespace

const Core::Value& Cached(const std::string& path, const Core::Type& type) {
    auto& objects = Loop::Service<Cache>().objects;
    const auto found = objects.find(path);
    // A null result is stored too, so a missing path is not tried again. References into an
    // unordered_map survive its growth, so the returned one stays good while other paths are
    // added.
    return found != objects.end() ? found->second : objects.emplace(path, Read(path, type)).first->second;
}

}  // namespace Res
