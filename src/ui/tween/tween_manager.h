#pragma once

#include <vector>

#include "ui/tween/tween_pool.h"

namespace Tarn::UI::Tween {

/// The one hidden component that drives every playing tween and keeps the pool. It survives scene loads.
class TweenManager : public Engine::Behaviour {
public:
    using Tweens = std::vector<TweenBase*>;

    /// The manager: one found in the scene, else a new one. Empty without a loop, and while IsAppQuiting.
    static Ref<TweenManager> Ins();

    /// What Ins has found or made so far.
    static Ref<TweenManager> Instance();

    /// True from when a manager is destroyed until another is created or the loop ends.
    static bool IsAppQuiting();

    int SpawnCount = 0;  ///< Tweens handed out, less those returned.
    TweenPool Pool;

    /// The registered tweens, in no order.
    const Tweens& CacheList() const { return cacheList_; }
    int Count() const { return static_cast<int>(cacheList_.size()); }

    /// Those of each pass, as of the last SyncPlayList. Not to be kept beyond the frame.
    const Tweens& FrameList() const { return frameList_; }
    const Tweens& LateFrameList() const { return lateFrameList_; }
    const Tweens& FixedStepList() const { return fixedStepList_; }

    /// Both ignore an empty tween, and one that already is, or is not, registered. Remove returns a pooled tween to
    /// the pool, and Add takes it out again should its last user play it once more.
    void Add(const Ref<TweenBase>& tween);
    void Remove(const Ref<TweenBase>& tween);

    template <class T>
    Ref<T> Spawn() {
        ++SpawnCount;
        return Pool.Spawn<T>();
    }
    void DeSpawn(const Ref<TweenBase>& tween);

    /// Sorts the registered tweens into the three passes, if anything has changed. Every pass begins with it, and then
    /// walks its own list, so tweens may start, stop and be destroyed meanwhile.
    void SyncPlayList();

    void OnCreate() override;
    void OnFrame() override { RunPass(frameList_, &TweenBase::FrameBehaviour); }
    void OnLateFrame() override { RunPass(lateFrameList_, &TweenBase::LateFrameBehaviour); }
    void OnFixedStep() override { RunPass(fixedStepList_, &TweenBase::FixedStepBehaviour); }
    void OnTeardown() override;

    static void Describe(Core::TypeBuilder<TweenManager>& type);

private:
    friend class TweenBase;

    bool IsListed(const TweenBase& tween) const;
    void Unlist(TweenBase& tween);
    void RunPass(const Tweens& tweens, void (TweenBase::*entry)());

    Tweens cacheList_;
    Tweens frameList_;
    Tweens lateFrameList_;
    Tweens fixedStepList_;
    bool stale_ = false;
};

}  // namespace Tarn::UI::Tween
