/*
 * Displaces an object along sine waves around a captured rest pose. Begin supplies the target and
 * arguments, Play captures the pose and draws a phase for each axis, SetValue writes the displaced
 * pose, and Stop or teardown puts the object back. The captured poses act as the switch: while
 * both are empty, nothing is written. Several shakes may share one transform, so Play settles them
 * all before it reads the pose.
 */
#include "ui/tween/tween_shake.h"

#include "foundation/util/rand_util.h"
#include "foundation/util/require_components.h"
#include "ui/tween/tween_manager.h"

namespace Tarn::UI::Tween {

using Engine::SceneObject;
using Engine::Vector3;

void TweenShakeArgs::Describe(Core::TypeBuilder<TweenShakeArgs>& type) {
    type.Name("Tarn.UI.Tween.TweenShakeArgs").Mark(Core::Serializable{});
    type.Field("ShakePos", &TweenShakeArgs::ShakePos).Field("PowerPos", &TweenShakeArgs::PowerPos);
    type.Field("ShakeRot", &TweenShakeArgs::ShakeRot).Field("PowerRot", &TweenShakeArgs::PowerRot);
    type.Field("Count", &TweenShakeArgs::Count);
}
REGISTER_TYPE(TweenShakeArgs);

Ref<TweenShake> TweenShake::Begin(const Ref<TweenShake>& tween, const Ref<SceneObject>& object,
                                  const std::optional<TweenShakeArgs>& args, float duration) {
    // Target and arguments are set before the start, because Play reads both when it captures the
    // pose.
    tween->Reset();
    tween->SetTarget(object);
    tween->ShakeArgs = args;
    tween->PlayAnew(duration);
    return tween;
}

Ref<TweenShake> TweenShake::Begin(const Ref<TweenShake>& tween, const Ref<SceneObject>& object, Vector3 powerPos,
                                  Vector3 powerRot, int count, float duration) {
    // A zero power does not switch its part off: ShakePos and ShakeRot stay true, so the captured
    // position and angles are still written at each update.
    return Begin(tween, object, TweenShakeArgs(powerPos, powerRot, count), duration);
}

Ref<TweenShake> TweenShake::Begin(const Ref<SceneObject>& object, const std::optional<TweenShakeArgs>& args,
                                  float duration) {
    const Ref<TweenShake> tween = Begin(object->AddComponent<TweenShake>(), object, args, duration);
    tween->DestroyAfterRun();
    return tween;
}

Ref<TweenShake> TweenShake::Begin(const Ref<SceneObject>& object, Vector3 powerPos, Vector3 powerRot, int count,
                                  float duration) {
    return Begin(object, TweenShakeArgs(powerPos, powerRot, count), duration);
}

TweenShake::Start TweenShake::Start::Draw(Vector3 rest) {
    Start start{rest};
    // Whole phases put each axis at a zero of the sine when the run begins, so the shake starts
    // from rest; the draw only decides which way the axis moves first.
    for (int& phase : start.phases) phase = Util::RandUtil::RandInt(0, 3);
    return start;
}

// Adds a sine offset to each axis. With a Count of 3 and a factor of 0.5, halfWaves is 1.5: phase
// 0 gives sin(1.5 pi) = -1 and phase 1 gives sin(2.5 pi) = 1, so the two axes are at opposite
// extremes.
Vector3 TweenShake::Start::Shaken(Vector3 power, float halfWaves) const {
    const auto wave = [halfWaves](int phase) {
        return std::sin(Engine::kPi * (static_cast<float>(phase) + halfWaves));
    };
    return rest + power * Vector3(wave(phases[0]), wave(phases[1]), wave(phases[2]));
}

void TweenShake::SetValue(float value) {
    if (!ShakeArgs || !shaken_) return;
    const float amplitude = Engine::ClampUnit(value);
    const float halfWaves = static_cast<float>(ShakeArgs->Count) * NowFactor;
    if (_startPos && ShakeArgs->ShakePos)
        shaken_->SetPosition(_startPos->Shaken(ShakeArgs->PowerPos * amplitude, halfWaves));
    if (_startRot && ShakeArgs->ShakeRot)
        shaken_->SetEuler(_startRot->Shaken(ShakeArgs->PowerRot * amplitude, halfWaves));
}

void TweenShake::Play() {
    // The shakes that are under way go home first, so what is captured is never a displaced pose.
    Restore();
    if (ShakeArgs && Target()) {
        shaken_ = Target()->GetTransform();
        // Has to come before the pose is read. Other shakes keep their captured poses and displace
        // the object again at their next update.
        SettleAllOn(shaken_);
        if (ShakeArgs->ShakePos) _startPos = Start::Draw(shaken_->Position());
        if (ShakeArgs->ShakeRot) _startRot = Start::Draw(shaken_->Euler());
    }
    TweenFloatBase::Play();
}

void TweenShake::Stop(bool destroy) {
    Restore();
    TweenFloatBase::Stop(destroy);
}

void TweenShake::Settle() const {
    if (shaken_ && _startPos) shaken_->SetPosition(_startPos->rest);
    if (shaken_ && _startRot) shaken_->SetEuler(_startRot->rest);
}

void TweenShake::SettleAllOn(const Ref<Engine::Transform>& transform) {
    // Instance, unlike Ins, does not create a manager; without one there are no registered shakes
    // to settle.
    const Ref<TweenManager> manager = TweenManager::Instance();
    if (!manager) return;
    for (const TweenBase* tween : manager->CacheList()) {
        const auto* shake = dynamic_cast<const TweenShake*>(tween);
        if (shake && shake->shaken_ == transform) shake->Settle();
    }
}

// Clearing the poses makes a second call do nothing, so a teardown after Stop does not pull back
// an object that has moved since. Settle needs the poses and must run first.
void TweenShake::Restore() {
    Settle();
    _startPos.reset();
    _startRot.reset();
}

void TweenShake::Reset() {
    TweenFloatBase::Reset();
    // Set after the base reset, so that 1 holds whatever the base assigns.
    From = 1;
}

void TweenShake::OnCreate() {
    if (!ShakeArgs) ShakeArgs.emplace();
    TweenFloatBase::OnCreate();
}

void TweenShake::OnTeardown() {
    Restore();
    TweenFloatBase::OnTeardown();
}

void TweenShake::Describe(Core::TypeBuilder<TweenShake>& type) {
    type.Name("Tarn.UI.Tween.TweenShake").Base<TweenFloatBase>();
    type.Mark(Util::RequireComponents({&Core::TypeOf<Engine::Transform>()}));
    type.Field("ShakeArgs", &TweenShake::ShakeArgs);
}
REGISTER_TYPE(TweenShake);

}  // namespace Tarn::UI::Tween
