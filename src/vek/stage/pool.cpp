/*
 * Hands out idle instances, the latest returned first, and clones Template when none is left. Idle
 * ones are kept switched off under the pool's own object. OnSpawn runs after an instance is
 * switched on, and OnDespawn before it is switched off.
 */
#include "vek/stage/pool.h"

namespace Vek::Stage {

using namespace Engine;

namespace {

void Notify(const SceneObject& instance, void (ISpawnAble::*hook)()) {
    for (const Ref<ISpawnAble>& component : instance.GetComponentsInChildren<ISpawnAble>()) {
        // The list is made beforehand, and a hook may destroy a component further down.
        if (component) (*component.*hook)();
    }
}

}  // namespace

Ref<SceneObject> Pool::Spawn(const Ref<Transform>& parent) {
    const Ref<SceneObject> instance = TakeOrClone();
    // Comes before activation, so that a reused EffectController sorts itself by the canvas of its
    // new parent.
    instance->GetTransform().SetParent(parent);
    // If the template is switched off, the instance is returned without activation or OnSpawn.
    if (Template->IsSwitchedOn()) {
        instance->SetActive(true);
        Notify(*instance, &ISpawnAble::OnSpawn);
    }
    return instance;
}

void Pool::DeSpawn(const Ref<SceneObject>& object) {
    if (!object) return;
    Notify(*object, &ISpawnAble::OnDespawn);
    object->SetActive(false);
    object->GetTransform().SetParent(GetTransform());
    pooled_.push_back(object);
}

Ref<SceneObject> Pool::TakeOrClone() {
    while (!pooled_.empty()) {
        const Ref<SceneObject> idle = pooled_.back();
        pooled_.pop_back();
        // An instance destroyed while idle is dropped, and the search goes on.
        if (idle) return idle;
    }
    const Transform& original = Template->GetTransform();
    return Clone(Template, original.Position(), original.Rotation());
}

void Pool::Describe(Core::TypeBuilder<Pool>& type) {
    type.Name("Vek.Stage.Pool").Base<Behaviour>();
    type.Field("Template", &Pool::Template);
}
REGISTER_TYPE(Pool);

void PoolObj::Describe(Core::TypeBuilder<PoolObj>& type) {
    type.Name("Vek.Stage.PoolObj").Base<Behaviour>();
    type.Field("pool", &PoolObj::pool);
}
REGISTER_TYPE(PoolObj);

}  // namespace Vek::Stage
