#pragma once

#include <vector>

#include "foundation/pool/pool_list.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/routine.h"

namespace Tarn::Pool {

/// Reuses scene objects, with one PoolList for each template. It destroys instances only when told to, or in Update
/// when it has a limit or timed trimming. Main thread only.
class Pool {
public:
    explicit Pool(const ParentRef& parent = {}, int maxInstances = -1, bool autoDestory = false,
                  float autoDestoryIntervial = 5);

    void Set(int maxInstances, bool autoDestory, float autoDestoryIntervial);

    /// The most instances of one template, kept within -1 to 99999; 0 or less is no limit.
    int MaxInstances() const { return _maxInstances; }
    void SetMaxInstances(int maxInstances);

    /// The seconds between timed trimmings, kept within 0.1 to 99999.
    float AutoDestoryIntervial() const { return _autoDestoryIntervial; }
    void SetAutoDestoryIntervial(float seconds);

    /// The template's list, created when missing. Throws Core::Exception for an absent template.
    PoolList& operator[](const ObjectRef& templateObject);

    /// Also throws when the template has a list already.
    PoolList& CreatePoolList(const ObjectRef& templateObject);

    /// See PoolList::Spawn. The typed forms give each instance's T, unset where it has none.
    ObjectRef Spawn(const ObjectRef& templateObject, const ParentRef& parent = {}, const SpawnCallback& onSpawn = {});
    std::vector<ObjectRef> SpawnList(const ObjectRef& templateObject, const ParentRef& parent = {}, int count = 1,
                                     const SpawnCallback& onSpawn = {});

    template <class T>
    Engine::Ref<T> Spawn(const ObjectRef& templateObject, const ParentRef& parent = {},
                         const SpawnCallback& onSpawn = {}) {
        return Spawn(templateObject, parent, onSpawn)->template GetComponent<T>();
    }
    template <class T>
    std::vector<Engine::Ref<T>> SpawnList(const ObjectRef& templateObject, const ParentRef& parent = {}, int count = 1,
                                          const SpawnCallback& onSpawn = {}) {
        std::vector<Engine::Ref<T>> components;
        for (int i = 0; i < count; ++i) components.push_back(Spawn<T>(templateObject, parent, onSpawn));
        return components;
    }

    /// Ignores an instance that is not in use here.
    void Despawn(const ObjectRef& ins, bool destroy = false);
    void DespawnAll(bool destory = false);
    bool Contains(const ObjectRef& ins) const;

    /// Spawns `count` instances and despawns them again, so that at least as many are idle.
    void PreLoad(const ObjectRef& templateObject, int count = 1, const ParentRef& parent = {},
                 const SpawnCallback& onInstantiate = {});

    /// The same as a routine that handles `yiledIntervial` instances a frame. The pool must outlive it.
    Engine::Routine PreLoadAsync(ObjectRef templateObject, int count = 1, ParentRef parent = {},
                                 int yiledIntervial = 10, SpawnCallback onInstantiate = {});

    /// One frame's trimming: each list over the limit loses one instance, and with AutoDestory the pool loses one each
    /// interval. Idle instances go first, but those in use go too.
    void Update();

    /// Empties every list; the lists themselves stay.
    void Clear(bool destory = true);

    ParentRef Parent;  ///< Given to each list when it is created.
    bool AutoDestory = false;

protected:
    Core::OrderedMap<ObjectRef, PoolList> PoolListDic;

private:
    int _maxInstances = -1;
    float _autoDestoryIntervial = 5;
    float _autoDestoryTimer = 0;
};

}  // namespace Tarn::Pool
