#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Tarn::Pool {

using ObjectRef = Engine::Ref<Engine::SceneObject>;
using ParentRef = Engine::Ref<Engine::Transform>;
using SpawnCallback = std::function<void(const ObjectRef&)>;

/// The instances of one template: those in use, and the idle ones that wait, inactive, to be used again.
class PoolList {
public:
    explicit PoolList(const ParentRef& parent = {}) : Parent(parent) {}

    /// An active instance: the longest idle one, else a clone named after the template and the number then in use.
    /// Without `parent`, a reused one stays where it is and a new one goes below the list's own parent.
    ObjectRef Spawn(const ObjectRef& templateObject, const ParentRef& parent = {}, const SpawnCallback& onSpawn = {});

    /// Deactivates an instance for reuse, or destroys it. Throws Core::Exception when it is absent or not in use here.
    void Despawn(ObjectRef ins, bool destory = false);

    /// From the last spawned to the first. Those that were destroyed elsewhere are dropped.
    void DespawnAll(bool destory = false);

    /// In use or idle.
    bool Contains(const ObjectRef& ins) const;

    /// Destroys the longest idle instance, or when none is idle the oldest in use.
    void AutoDestory();

    /// Forgets every instance, destroying them or not.
    void Clear(bool destory = true);

    int SpawnInstancesCount() const { return static_cast<int>(_spawnList.size()); }
    int DespawnInstancesCount() const { return static_cast<int>(_despawnList.size()); }
    int AllInstancesCount() const { return SpawnInstancesCount() + DespawnInstancesCount(); }

    /// The instances in use, in the order spawned.
    const std::vector<ObjectRef>& Values() const { return _spawnList; }

protected:
    ParentRef Parent;

private:
    std::vector<ObjectRef> _spawnList;
    std::deque<ObjectRef> _despawnList;
};

}  // namespace Tarn::Pool
