/*
 * Hands out and takes back the instances of one template through two lists, those in use and those
 * idle. Spawn moves an instance from idle to in use or clones one, and Despawn moves it back or
 * destroys it. The idle list is a queue, filled at the back and emptied at the front.
 */
#include "foundation/pool/pool_list.h"

#include <algorithm>

#include <fmt/core.h>

namespace Tarn::Pool {

ObjectRef PoolList::Spawn(const ObjectRef& templateObject, const ParentRef& parent, const SpawnCallback& onSpawn) {
    ObjectRef ins;
    if (!_despawnList.empty()) {
        ins = _despawnList.front();
        _despawnList.pop_front();
    }

    // Empty when nothing was idle, or when the idle instance was destroyed elsewhere; both lead to
    // a clone.
    if (ins) {
        _spawnList.push_back(ins);
        if (parent) ins->GetTransform().SetParent(parent, Engine::Keep::Local);
    } else {
        ins = Engine::Clone(templateObject, parent);
        // Counted before the clone is added, so with two in use it is number 3.
        ins->SetName(fmt::format("{} {}", templateObject->Name(), SpawnInstancesCount() + 1));
        if (!parent && Parent) ins->GetTransform().SetParent(Parent, Engine::Keep::Local);
        _spawnList.push_back(ins);
    }
    ins->SetActive(true);
    if (onSpawn) onSpawn(ins);
    return ins;
}

// Taken by value, since a reference into `_spawnList` would change under the erase.
void PoolList::Despawn(ObjectRef ins, bool destory) {
    if (!ins) throw Core::Exception("Instance target is null");
    if (std::erase(_spawnList, ins) == 0) throw Core::Exception("Instance not in this pool.");
    if (destory) return Engine::Destroy(ins);
    _despawnList.push_back(ins);
    ins->SetActive(false);
}

void PoolList::DespawnAll(bool destory) {
    // A copy, since an instance may despawn or destroy others as it is deactivated.
    for (const ObjectRef& ins : std::vector(_spawnList.rbegin(), _spawnList.rend())) {
        // Despawn would throw for either case.
        if (ins && std::ranges::count(_spawnList, ins) > 0) Despawn(ins, destory);
    }
    std::erase(_spawnList, nullptr);
}

bool PoolList::Contains(const ObjectRef& ins) const {
    return std::ranges::count(_spawnList, ins) + std::ranges::count(_despawnList, ins) > 0;
}

void PoolList::AutoDestory() {
    if (!_despawnList.empty()) {
        Engine::Destroy(_despawnList.front());
        _despawnList.pop_front();
    } else if (!_spawnList.empty()) {
        Engine::Destroy(_spawnList.front());
        _spawnList.erase(_spawnList.begin());
    }
}

void PoolList::Clear(bool destory) {
    if (destory) {
        for (const ObjectRef& ins : _spawnList) Engine::Destroy(ins);
        for (const ObjectRef& ins : _despawnList) Engine::Destroy(ins);
    }
    _spawnList.clear();
    _despawnList.clear();
}

}  // namespace Tarn::Pool
