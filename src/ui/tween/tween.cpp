/*
 * Starts shakes and callback-driven numbers by storing their extra data in the tween before Do
 * plays it; the forms without a tween run the same code on one from FromPool.
 */
#include "ui/tween/tween.h"

namespace Tarn::UI::Tween::Tween {

using Engine::Transform;
using Engine::Vector3;

Ref<TweenShake> Shake(const Ref<TweenShake>& tween, const Ref<Transform>& target,
                      const std::optional<TweenShakeArgs>& args, float duration) {
    tween->ShakeArgs = args;
    // The value falls from 1 to 0, which makes the shake die down: with linear easing and no bent
    // curve it is 0.75 after a quarter of the duration.
    return Do(tween, target, 1.0F, 0.0F, duration);
}

Ref<TweenShake> Shake(const Ref<TweenShake>& tween, const Ref<Transform>& target, Vector3 powerPos, Vector3 powerRot,
                      int count, float duration) {
    return Shake(tween, target, TweenShakeArgs(powerPos, powerRot, count), duration);
}

Ref<TweenShake> Shake(const Ref<Transform>& target, const std::optional<TweenShakeArgs>& args, float duration) {
    return FromPool<TweenShake>([&](const Ref<TweenShake>& tween) { Shake(tween, target, args, duration); });
}

Ref<TweenShake> Shake(const Ref<Transform>& target, Vector3 powerPos, Vector3 powerRot, int count, float duration) {
    return Shake(target, TweenShakeArgs(powerPos, powerRot, count), duration);
}

Ref<TweenValue> Value(const Ref<TweenValue>& tween, float from, float to, float duration, Core::Handler<float> callback,
                      const CurvePtr& curve) {
    tween->OnValueCallback = std::move(callback);
    return Do(tween, from, to, duration, curve);
}

Ref<TweenValue> Value(float from, float to, float duration, Core::Handler<float> callback, const CurvePtr& curve) {
    // The lambda holds its arguments by reference and moves the callback away, so it has to run
    // before this returns, and no more than once.
    return FromPool<TweenValue>(
        [&](const Ref<TweenValue>& tween) { Value(tween, from, to, duration, std::move(callback), curve); });
}

}  // namespace Tarn::UI::Tween::Tween
