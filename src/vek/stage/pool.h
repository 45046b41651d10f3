#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// For components that need to know when their object leaves or enters a pool.
class ISpawnAble {
public:
    virtual ~ISpawnAble() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

/// The idle instances of one template, kept as inactive children. Most code goes through PoolSpawnManager.
class Pool : public Engine::Behaviour {
public:
    void Init(const Core::Ref<Engine::SceneObject>& template_) { Template = template_; }

    /// The instance returned last, or else a new one, moved under `parent` with its world placement. It is activated,
    /// and gets OnSpawn, only if the template's own switch is on.
    Core::Ref<Engine::SceneObject> Spawn(const Core::Ref<Engine::Transform>& parent);

    /// Calls OnDespawn, deactivates the object and keeps it. An absent object is ignored.
    void DeSpawn(const Core::Ref<Engine::SceneObject>& object);

    Core::Ref<Engine::SceneObject> Template;

    static void Describe(Core::TypeBuilder<Pool>& type);

private:
    Core::Ref<Engine::SceneObject> TakeOrClone();

    std::vector<Core::Ref<Engine::SceneObject>> pooled_;
};

/// Tells PoolSpawnManager where an instance belongs.
class PoolObj : public Engine::Behaviour {
public:
    Core::Ref<Pool> pool;
    bool isActive = false;  ///< Whether the instance is out of its pool.

    static void Describe(Core::TypeBuilder<PoolObj>& type);
};

}  // namespace Vek::Stage
