#include "ui/tween/tween_manager.h"

#include "platform/scene/loop.h"

namespace Tarn::UI::Tween {
namespace {

using Engine::Loop;

/// Thousands of tweens outgrow the processor's cache, so a pass asks for each this many turns early.
constexpr std::size_t kLookAhead = 8;

/// The manager's static state. It is a service so that it ends with the loop.
struct Current {
    Ref<TweenManager> instance;
    bool quitting = false;
};

}  // namespace

Ref<TweenManager> TweenManager::Ins() {
    if (!Loop::IsPlaying() || IsAppQuiting()) return {};
    Ref<TweenManager>& instance = Loop::Service<Current>().instance;
    if (!instance) instance = Engine::FindComponent<TweenManager>();
    if (!instance && !Loop::Current().IsQuitting()) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("TweenManager");
        object->SetHiding(Engine::Hide::kEntirely);
        instance = object->AddComponent<TweenManager>();
    }
    return instance;
}

Ref<TweenManager> TweenManager::Instance() {
    const Current* current = Loop::FindService<Current>();
    return current ? current->instance : nullptr;
}

bool TweenManager::IsAppQuiting() {
    const Current* current = Loop::FindService<Current>();
    return current && current->quitting;
}

void TweenManager::Add(const Ref<TweenBase>& tween) {
    if (!tween || IsListed(*tween)) return;
    tween->cachePlace_ = Count();
    cacheList_.push_back(tween.Get());
    stale_ = true;
    if (tween->IsPooled() && Pool.GetPoolList(tween->GetType()).Reclaim(tween)) ++SpawnCount;
}

void TweenManager::Remove(const Ref<TweenBase>& tween) {
    if (!tween || !IsListed(*tween)) return;
    Unlist(*tween);
    if (tween->IsPooled() && !tween->restarting_) DeSpawn(tween);
}

bool TweenManager::IsListed(const TweenBase& tween) const {
    return tween.cachePlace_ >= 0 && tween.cachePlace_ < Count() && cacheList_[tween.cachePlace_] == &tween;
}

void TweenManager::Unlist(TweenBase& tween) {
    if (!IsListed(tween)) return;
    cacheList_.back()->cachePlace_ = tween.cachePlace_;
    cacheList_[tween.cachePlace_] = cacheList_.back();
    cacheList_.pop_back();
    tween.cachePlace_ = -1;
    stale_ = true;
}

void TweenManager::DeSpawn(const Ref<TweenBase>& tween) {
    --SpawnCount;
    Pool.DeSpawn(tween);
}

void TweenManager::SyncPlayList() {
    if (!std::exchange(stale_, false)) return;
    frameList_.clear();
    lateFrameList_.clear();
    fixedStepList_.clear();
    for (TweenBase* tween : cacheList_) {
        switch (tween->UpdateType()) {
            case UpdateType::Frame: frameList_.push_back(tween); break;
            case UpdateType::LateFrame: lateFrameList_.push_back(tween); break;
            case UpdateType::FixedStep: fixedStepList_.push_back(tween); break;
        }
    }
}

void TweenManager::RunPass(const Tweens& tweens, void (TweenBase::*entry)()) {
    SyncPlayList();
    // By index, in case a listener calls SyncPlayList. What it destroys keeps its memory until the frame ends.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (i + kLookAhead < tweens.size()) __builtin_prefetch(&tweens[i + kLookAhead]->IsPlaying);
        TweenBase& tween = *tweens[i];
        try {
            (tween.*entry)();
        } catch (...) {
            Engine::ReportHookError(tween);
        }
    }
}

void TweenManager::OnCreate() {
    Owner().KeepAcrossLoads();
    Loop::Service<Current>().quitting = false;
}

void TweenManager::OnTeardown() {
    // A spare manager, such as a reloaded scene brings, goes without taking the working one with it.
    if (Instance() && Instance() != this) return;
    Loop::Service<Current>() = {nullptr, true};
}

void TweenManager::Describe(Core::TypeBuilder<TweenManager>& type) {
    type.Name("Tarn.UI.Tween.TweenManager").Base<Engine::Behaviour>();
}
REGISTER_TYPE(TweenManager);

}  // namespace Tarn::UI::Tween
