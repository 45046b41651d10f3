#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/maths/curve.h"
#include "ui/tween/tween_ease_util.h"
#include "ui/tween/tween_enums.h"

namespace Tarn::UI::Tween {

using Core::Ref;

/// A response curve. Tweens share them, so one is replaced rather than edited. Null means none.
using CurvePtr = std::shared_ptr<const Engine::Curve>;

/// The straight line from (0, 0) to (1, 1). Like any curve it holds its ends, so it cuts off an easing's overshoot.
const CurvePtr& DefaultCurve();

/// Describes a CurvePtr field, which files write as a curve or as `null`.
template <auto Field, class T>
void DescribeCurve(Core::TypeBuilder<T>& type, std::string_view name) {
    using Written = std::optional<Engine::Curve>;
    type.Property(
        name, [](const T& tween) { return tween.*Field ? Written(*(tween.*Field)) : std::nullopt; },
        [](T& tween, const Written& curve) {
            tween.*Field = curve ? std::make_shared<Engine::Curve>(*curve) : nullptr;
        });
}

/// The timing of a tween: delay, duration, play mode and easing. Subclasses turn its factor into a value.
///
/// It has no frame hook of its own. TweenManager drives it from Play to Stop, for as long as its Target is switched on,
/// whether or not the component is enabled.
class TweenBase : public Engine::Behaviour {
public:
    ~TweenBase() override;

    std::optional<std::string> Tag;   ///< A free label for designers.
    CurvePtr Curve = DefaultCurve();  ///< Applied after the easing.
    UI::Tween::PlayType PlayType = UI::Tween::PlayType::Once;
    UI::Tween::EaseType EaseType = UI::Tween::EaseType::Linear;
    int Count = 0;         ///< Runs of LoopCount and PingPongCount; below 1 they never end.
    float Duration = 1;    ///< Seconds of one run. With none, the tween writes its start value and stops.
    float StartDelay = 0;  ///< Waited before each Play of a Once tween, and before the very first run of the others.
    float DelayTimer = 0;  ///< How much of that has been waited.
    AutoPlayType AutoPlay = AutoPlayType::None;
    bool TimeScale = true;  ///< Whether it follows the game's time scale.
    bool AutoKill = false;  ///< Whether the component is destroyed when it ends.

    /// Either one keeps it from playing by itself.
    UIControlType Control = UIControlType::None;
    UITriggerType Trigger = UITriggerType::None;

    float RunTime = 0;  ///< Seconds into the present run.
    bool IsPlaying = false;
    bool IsPlayBackword = false;
    bool IsInGroup = false;  ///< A TweenGroup drives it, in place of the manager.
    int PlayCount = 0;       ///< Runs completed in the counted modes.
    float NowFactor = 0;     ///< The result of the last Factor.

    UI::Tween::UpdateType UpdateType() const { return updateType_; }
    void SetUpdateType(UI::Tween::UpdateType type);

    /// The object that is animated; its own unless set. It tests false once that is destroyed.
    const Ref<Engine::SceneObject>& Target() {
        if (_target.IsUnset()) _target = Owner();
        return _target;
    }
    virtual void SetTarget(const Ref<Engine::SceneObject>& target) { _target = target; }

    /// The seconds by which an update advances it now.
    float RealTime() const;

    /// Advances by RealTime, applies the play mode, and returns the progress after easing and curve.
    virtual float Factor();

    /// Factor, and writing the value. The last value of a run is written before the run ends.
    virtual void TweenUpdate() = 0;

    /// These set RunTime and run an ordinary update, so what they write is one time step further on.
    virtual void SetSchedule(float schedule);
    virtual void SetStart();
    virtual void SetEnd();

    /// What the manager's three passes call. Each updates the tween if it is due in that pass.
    virtual void FrameBehaviour();
    virtual void LateFrameBehaviour();
    virtual void FixedStepBehaviour();

    /// Forward from RunTime, so it also resumes after Pause.
    virtual void Play();

    /// Backward from the end.
    virtual void PlayBackword();

    /// Backward from where it is, or from the end when it stands at its start.
    virtual void PlayBackwordImmediately();

    virtual void Pause();

    /// Rewinds the clock and leaves the value as it is. A pooled tween goes back to its pool and must not be used
    /// again; any other is destroyed if both `destroy` and AutoKill are set.
    virtual void Stop(bool destroy);

    /// Stop and Play. A pooled tween stays with its user.
    virtual void Restart();

    /// Rewinds for the next counted run, without events.
    virtual void LoopRestart();

    /// Restores the default timing. Count, AutoKill, Control and Trigger stay, and so does Curve in a running game.
    virtual void Reset();

    /// Plays a tween that has just been given new values: for `duration` from time 0, along `curve` if there is one.
    void PlayAnew(float duration, const CurvePtr& curve = nullptr);

    /// Destroys the component just after Duration has passed in scaled time, whether or not it has finished, and
    /// whatever is done with it meanwhile: neither another play nor a new play mode or delay puts that off.
    void DestroyAfterRun();

    /// Whether it sits on the manager's object, as the tweens of the pool do.
    bool IsPooled() const;

    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;
    void OnTeardown() override;

    static void Describe(Core::TypeBuilder<TweenBase>& type);

protected:
    /// Times and factors this near to 0 or 1 count as that.
    static constexpr float kEpsilon = 1e-6F;

    /// The body of a TweenUpdate: calls `write(factor)` ahead of whatever the end of a run sets off.
    template <class Write>
    void UpdateWith(Write write) {
        holdsEnd_ = true;
        const float factor = Factor();
        holdsEnd_ = false;
        try {
            write(factor);
        } catch (...) {
            // Or a write that keeps failing would keep the tween running for ever.
            EndRun();
            throw;
        }
        if (reached_ != Reached::Nothing) EndRun();
    }

    /// The pool is handing it to another user.
    virtual void OnHandedOut() {}

private:
    friend class TweenManager;
    friend class TweenPoolList;
    enum class Reached : std::uint8_t { Nothing, Start, End, NoDuration };

    float Advance();
    void EndRun();
    void CountRun();
    void Run(bool backward);
    void PlayIf(AutoPlayType moment);
    void UpdateIf(UI::Tween::UpdateType pass);

    UI::Tween::UpdateType updateType_ = UI::Tween::UpdateType::Frame;
    Ref<Engine::SceneObject> _target;
    Reached reached_ = Reached::Nothing;
    bool holdsEnd_ = false;
    bool restarting_ = false;
    int cachePlace_ = -1;  ///< In the manager's CacheList.
    int spawnPlace_ = -1;  ///< In its pool's SpawnList.
};

}  // namespace Tarn::UI::Tween
