#pragma once

#include <unordered_map>
#include <vector>

#include "ui/tween/tween_base.h"

namespace Tarn::UI::Tween {

/// The pooled tweens of one class. They are components of the manager's object, and last as long as it does.
class TweenPoolList {
public:
    explicit TweenPoolList(const Core::Type& type);

    const Core::Type& Type;
    const Ref<Engine::SceneObject> Parent;

    /// The tweens in use, in no order; and the idle ones, the last returned at the end.
    const std::vector<Ref<TweenBase>>& SpawnList() const { return spawnList_; }
    const std::vector<Ref<TweenBase>>& DeSpawnList() const { return deSpawnList_; }
    int Count() const { return static_cast<int>(spawnList_.size() + deSpawnList_.size()); }

    /// The tween returned last, else a new one. It has its last user's settings, but none of the listeners.
    template <class T = TweenBase>
    Ref<T> Spawn() {
        return Take().As<T>();
    }

    /// Ignores a tween that is not in use from this list.
    void DeSpawn(Ref<TweenBase> tween);

    /// Puts an idle tween back in use, as it is, and tells whether it was idle here.
    bool Reclaim(const Ref<TweenBase>& tween);

private:
    Ref<TweenBase> Take();
    void Use(TweenBase& tween);

    std::vector<Ref<TweenBase>> spawnList_;
    std::vector<Ref<TweenBase>> deSpawnList_;
};

/// A TweenPoolList for each class of tween.
class TweenPool {
public:
    std::unordered_map<const Core::Type*, TweenPoolList> PoolDic;

    template <class T>
    Ref<T> Spawn() {
        return GetPoolList<T>().template Spawn<T>();
    }
    void DeSpawn(const Ref<TweenBase>& tween) { GetPoolList(tween->GetType()).DeSpawn(tween); }

    /// Makes the list on first use.
    TweenPoolList& GetPoolList(const Core::Type& type) { return PoolDic.try_emplace(&type, type).first->second; }
    template <class T>
    TweenPoolList& GetPoolList() {
        return GetPoolList(Core::TypeOf<T>());
    }
};

}  // namespace Tarn::UI::Tween
