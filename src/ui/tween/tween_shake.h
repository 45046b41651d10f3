#pragma once

#include <array>
#include <optional>

#include "ui/tween/tween_base_of.h"

namespace Tarn::UI::Tween {

struct TweenShakeArgs {
    TweenShakeArgs() = default;
    TweenShakeArgs(Engine::Vector3 powerPos, Engine::Vector3 powerRot, int count)
        : PowerPos(powerPos), PowerRot(powerRot), Count(count) {}

    bool ShakePos = true;
    Engine::Vector3 PowerPos = Engine::Vector3::One();  ///< World units.
    bool ShakeRot = true;
    Engine::Vector3 PowerRot;  ///< Degrees.
    int Count = 3;             ///< Half waves in a run.

    static void Describe(Core::TypeBuilder<TweenShakeArgs>& type);
};

/// Shakes the Target in world space; the tween's value is the amplitude. Play captures the pose at rest, also while
/// this shake or another is displacing the object, and Stop puts it back. Outside the two it writes nothing.
class TweenShake : public TweenFloatBase<Engine::Transform> {
public:
    std::optional<TweenShakeArgs> ShakeArgs;  ///< Gets the defaults when the component is created without any.

    /// These reset the tween and start it. The forms without one add one, which is destroyed 0.01 s after `duration`.
    static Ref<TweenShake> Begin(const Ref<TweenShake>& tween, const Ref<Engine::SceneObject>& object,
                                 const std::optional<TweenShakeArgs>& args, float duration);
    static Ref<TweenShake> Begin(const Ref<TweenShake>& tween, const Ref<Engine::SceneObject>& object,
                                 Engine::Vector3 powerPos, Engine::Vector3 powerRot, int count, float duration);
    static Ref<TweenShake> Begin(const Ref<Engine::SceneObject>& object, const std::optional<TweenShakeArgs>& args,
                                 float duration);
    static Ref<TweenShake> Begin(const Ref<Engine::SceneObject>& object, Engine::Vector3 powerPos,
                                 Engine::Vector3 powerRot, int count, float duration);

    void SetValue(float value) override;
    void Play() override;
    void Stop(bool destroy) override;

    /// Also makes the amplitude fall from 1 to 0.
    void Reset() override;
    void OnCreate() override;
    void OnTeardown() override;

    static void Describe(Core::TypeBuilder<TweenShake>& type);

private:
    /// The position or the Euler angles at rest, and the phase of each axis in half waves.
    struct Start {
        Engine::Vector3 rest;
        std::array<int, 3> phases;

        static Start Draw(Engine::Vector3 rest);
        Engine::Vector3 Shaken(Engine::Vector3 power, float halfWaves) const;
    };

    /// These put the object at rest until the next update; Restore also lets go of the captured pose.
    static void SettleAllOn(const Ref<Engine::Transform>& transform);
    void Settle() const;
    void Restore();

    Ref<Engine::Transform> shaken_;
    std::optional<Start> _startPos;
    std::optional<Start> _startRot;
};

}  // namespace Tarn::UI::Tween
