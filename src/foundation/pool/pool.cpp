/*
 * Keeps one PoolList for each template object and routes spawning and despawning to it. Spawn
 * finds the list by template, creating it on first use, while Despawn has to search the lists for
 * the instance. Update, which must be called regularly, asks lists to shrink when they exceed the
 * size limit or when the timer runs out.
 */
#include "foundation/pool/pool.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace Tarn::Pool {
namespace {

constexpr int kLargestSetting = 99999;
constexpr float kShortestInterval = 0.1F;

}  // namespace

Pool::Pool(const ParentRef& parent, int maxInstances, bool autoDestory, float autoDestoryIntervial) : Parent(parent) {
    Set(maxInstances, autoDestory, autoDestoryIntervial);
}

void Pool::Set(int maxInstances, bool autoDestory, float autoDestoryIntervial) {
    SetMaxInstances(maxInstances);
    AutoDestory = autoDestory;
    SetAutoDestoryIntervial(autoDestoryIntervial);
}

void Pool::SetMaxInstances(int maxInstances) {
    // Update takes both -1 and 0 to mean no limit.
    _maxInstances = std::clamp(maxInstances, -1, kLargestSetting);
}

void Pool::SetAutoDestoryIntervial(float seconds) {
    _autoDestoryIntervial = std::clamp<float>(seconds, kShortestInterval, kLargestSetting);
}

PoolList& Pool::operator[](const ObjectRef& templateObject) {
    const auto found = PoolListDic.find(templateObject);
    // A null template goes to CreatePoolList on purpose, which throws for it.
    return templateObject && found != PoolListDic.end() ? found->second : CreatePoolList(templateObject);
}

PoolList& Pool::CreatePoolList(const ObjectRef& templateObject) {
    if (!templateObject) throw Core::Exception("Template is null.");
    if (PoolListDic.contains(templateObject))
        throw Core::Exception("Pool " + templateObject->Name() + " has been created.");
    return PoolListDic.Add(templateObject, PoolList(Parent));
}

ObjectRef Pool::Spawn(const ObjectRef& templateObject, const ParentRef& parent, const SpawnCallback& onSpawn) {
    return (*this)[templateObject].Spawn(templateObject, parent, onSpawn);
}

std::vector<ObjectRef> Pool::SpawnList(const ObjectRef& templateObject, const ParentRef& parent, int count,
                                       const SpawnCallback& onSpawn) {
    std::vector<ObjectRef> spawned;
    // A negative count would turn into a huge unsigned size and make reserve throw.
    spawned.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) spawned.push_back(Spawn(templateObject, parent, onSpawn));
    return spawned;
}

void Pool::Despawn(const ObjectRef& ins, bool destroy) {
    if (!ins) return;
    for (auto& [templateObject, list] : PoolListDic) {
        // An instance that is in none of the lists is left alone, even when destroy is set.
        if (std::ranges::count(list.Values(), ins) > 0) return list.Despawn(ins, destroy);
    }
}

void Pool::DespawnAll(bool destory) {
    for (auto& [templateObject, list] : PoolListDic) list.DespawnAll(destory);
}

bool Pool::Contains(const ObjectRef& ins) const {
    return std::ranges::any_of(PoolListDic, [&](const auto& entry) { return entry.second.Contains(ins); });
}

void Pool::PreLoad(const ObjectRef& templateObject, int count, const ParentRef& parent,
                   const SpawnCallback& onInstantiate) {
    if (!templateObject) return;
    // All are spawned before the first is despawned; otherwise a Spawn could hand out the instance
    // just returned, and fewer than count would be made.
    for (const ObjectRef& ins : SpawnList(templateObject, parent, count, onInstantiate)) Despawn(ins);
}

// The parameters are taken by value because the coroutine goes on after the caller's own arguments
// may be gone.
Engine::Routine Pool::PreLoadAsync(ObjectRef templateObject, int count, ParentRef parent, int yiledIntervial,
                                   SpawnCallback onInstantiate) {
    if (!templateObject) co_return;
    // Also keeps the remainders below from dividing by 0.
    if (yiledIntervial < 1) throw Core::ArgumentRangeError("At least one instance must be handled in a frame");
    std::vector<ObjectRef> spawned;
    for (int i = 0; i < count; ++i) {
        spawned.push_back(Spawn(templateObject, parent, onInstantiate));
        // With an interval of 3 it pauses after instances 0, 3 and 6, so the first frame handles a
        // single one.
        if (i % yiledIntervial == 0) co_await Engine::NextFrame();
    }
    for (int i = 0; i < count; ++i) {
        Despawn(spawned[i]);
        if (i % yiledIntervial == 0) co_await Engine::NextFrame();
    }
}

void Pool::Update() {
    if (_maxInstances <= 0 && !AutoDestory) return;
    if (AutoDestory) _autoDestoryTimer += Engine::Time::Delta();
    for (auto& [templateObject, list] : PoolListDic) {
        // The limit holds for each template's list, not for the pool as a whole, and is checked
        // without regard to the timer.
        if (_maxInstances > 0 && list.AllInstancesCount() > _maxInstances) list.AutoDestory();
        if (AutoDestory && list.AllInstancesCount() > 0 && _autoDestoryTimer > _autoDestoryIntervial) {
            _autoDestoryTimer = 0;
            list.AutoDestory();
        }
    }
}

void Pool::Clear(bool destory) {
    // The lists are emptied but stay in PoolListDic, so CreatePoolList still throws for their
    // templates.
    for (auto& [templateObject, list] : PoolListDic) list.Clear(destory);
}

}  // namespace Tarn::Pool
