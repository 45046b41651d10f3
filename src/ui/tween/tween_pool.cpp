/*
 * Moves tweens between an in-use and an idle list. Each tween in use stores its index in the first
 * list, so a return finds it without a search; a returned one holds -1.
 */
#include "ui/tween/tween_pool.h"

#include "ui/tween/tween_manager.h"

namespace Tarn::UI::Tween {

TweenPoolList::TweenPoolList(const Core::Type& type) : Type(type), Parent(TweenManager::Ins()->Owner()) {
    constexpr std::size_t kFirstCapacity = 8;
    spawnList_.reserve(kFirstCapacity);
    deSpawnList_.reserve(kFirstCapacity);
}

Ref<TweenBase> TweenPoolList::Take() {
    Ref<TweenBase> tween;
    // The pop also runs after a hit, so the tween taken leaves the idle list too.
    for (; !tween && !deSpawnList_.empty(); deSpawnList_.pop_back()) tween = deSpawnList_.back();
    if (!tween) tween = Parent->AddComponent(Type).As<TweenBase>();
    Use(*tween);
    tween->OnHandedOut();
    return tween;
}

void TweenPoolList::Use(TweenBase& tween) {
    tween.spawnPlace_ = static_cast<int>(spawnList_.size());
    spawnList_.emplace_back(tween);
}

void TweenPoolList::DeSpawn(Ref<TweenBase> tween) {
    if (!tween) return;
    const auto place = static_cast<std::size_t>(tween->spawnPlace_);
    // A place of -1 becomes a huge index and fails the range check; the comparison turns away a
    // tween of another list.
    if (place >= spawnList_.size() || spawnList_[place] != tween) return;
    spawnList_[place] = spawnList_.back();
    // When the tween is itself the last, this rewrites its own place, so -1 must be set
    // afterwards.
    if (spawnList_[place]) spawnList_[place]->spawnPlace_ = tween->spawnPlace_;
    spawnList_.pop_back();
    tween->spawnPlace_ = -1;
    deSpawnList_.push_back(tween);
}

bool TweenPoolList::Reclaim(const Ref<TweenBase>& tween) {
    if (tween->spawnPlace_ >= 0 || std::erase(deSpawnList_, tween) == 0) return false;
    Use(*tween);
    return true;
}

}  // namespace Tarn::UI::Tween
