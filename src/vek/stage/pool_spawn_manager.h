#pragma once

#include <unordered_map>

#include "vek/singleton.h"
#include "vek/stage/pool.h"

namespace Vek::Stage {

/// One Pool per template, under the object "PoolRoot", which survives scene loads.
class PoolSpawnManager : public Singleton<PoolSpawnManager> {
public:
    PoolSpawnManager();

    /// An instance from the template's pool (see Pool::Spawn); unset for an absent template.
    Core::Ref<Engine::SceneObject> Spawn(const Core::Ref<Engine::SceneObject>& template_,
                                         const Core::Ref<Engine::Transform>& parent = {});

    /// Returns a spawned instance to its pool. Any other object is destroyed, even one that has been returned already.
    void DeSpawn(const Core::Ref<Engine::SceneObject>& object);

private:
    void CreateRoot();
    Core::Ref<Pool> CreatPoolTemplate(const Core::Ref<Engine::SceneObject>& template_);

    std::unordered_map<Core::Ref<Engine::SceneObject>, Core::Ref<Pool>> poolTemplates_;
    Core::Ref<Engine::SceneObject> root_;
};

}  // namespace Vek::Stage
