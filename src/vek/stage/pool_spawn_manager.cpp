/*
 * Hands out instances of templates from one Pool per template and takes them back. Spawn makes the
 * Pool on demand and leaves a PoolObj on the instance, and DeSpawn reads that marker to find the
 * Pool again. The marker is the only link back, so an instance must keep it while it is out.
 */
#include "vek/stage/pool_spawn_manager.h"

namespace Vek::Stage {

using namespace Engine;

PoolSpawnManager::PoolSpawnManager() {
    CreateRoot();
}

Ref<SceneObject> PoolSpawnManager::Spawn(const Ref<SceneObject>& template_, const Ref<Transform>& parent) {
    if (!template_) return {};
    // For a new template the lookup leaves an unset entry, which CreatPoolTemplate then fills.
    Ref<Pool> pool = poolTemplates_[template_];
    if (!pool) pool = CreatPoolTemplate(template_);
    const Ref<SceneObject> instance = pool->Spawn(parent);
    const Ref<PoolObj> marker = instance->GetOrAddComponent<PoolObj>();
    marker->pool = pool;
    marker->isActive = true;
    return instance;
}

void PoolSpawnManager::DeSpawn(const Ref<SceneObject>& object) {
    if (!object) return;
    const Ref<PoolObj> marker = object->GetComponent<PoolObj>();
    if (!marker || !marker->isActive) {
        Destroy(object);
        return;
    }
    if (marker->pool) marker->pool->DeSpawn(object);
    marker->isActive = false;
}

void PoolSpawnManager::CreateRoot() {
    root_ = SceneObject::Create("PoolRoot");
    root_->KeepAcrossLoads();
}

Ref<Pool> PoolSpawnManager::CreatPoolTemplate(const Ref<SceneObject>& template_) {
    if (!root_) CreateRoot();
    const Ref<Pool> pool = SceneObject::Create(template_->Name(), root_->GetTransform())->AddComponent<Pool>();
    pool->Init(template_);
    return poolTemplates_[template_] = pool;
}

}  // namespace Vek::Stage
