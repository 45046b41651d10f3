/*
 * Forwards calls on a transform to the Tween facade, passing duration, space and curve on
 * unchanged. The overloads with quaternions go through those with Euler angles, so both kinds of
 * rotation end in the same facade calls.
 */
#include "ui/tween/tween_transform_extension.h"

#include "ui/tween/tween.h"

namespace Tarn::UI::Tween::TweenTransformExtension {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

Ref<TweenPosition> Move(Transform& transform, Vector3 to, float duration, bool worldSpace, const CurvePtr& curve) {
    return Tween::Position(transform, to, duration, worldSpace, curve);
}

Ref<TweenPosition> Move(Transform& transform, Vector3 from, Vector3 to, float duration, bool worldSpace,
                        const CurvePtr& curve) {
    return Tween::Position(transform, from, to, duration, worldSpace, curve);
}

Ref<TweenRotation> Rotate(Transform& transform, Vector3 to, float duration, bool worldSpace, const CurvePtr& curve) {
    return Tween::Rotation(transform, to, duration, worldSpace, curve);
}

Ref<TweenRotation> Rotate(Transform& transform, Vector3 from, Vector3 to, float duration, bool worldSpace,
                          const CurvePtr& curve) {
    return Tween::Rotation(transform, from, to, duration, worldSpace, curve);
}

Ref<TweenRotation> Rotate(Transform& transform, Quaternion to, float duration, bool worldSpace, const CurvePtr& curve) {
    // ToEuler yields a Vector3, which selects the Euler overload instead of calling this one
    // again.
    return Rotate(transform, to.ToEuler(), duration, worldSpace, curve);
}

Ref<TweenRotation> Rotate(Transform& transform, Quaternion from, Quaternion to, float duration, bool worldSpace,
                          const CurvePtr& curve) {
    // Each end is converted on its own, so rotations that lie close together can get distant
    // angles. Ends of 359 and 1 degrees on one axis are 2 degrees apart as rotations but 358 apart
    // as numbers, and the tween runs between the numbers.
    return Rotate(transform, from.ToEuler(), to.ToEuler(), duration, worldSpace, curve);
}

Ref<TweenScale> Scale(Transform& transform, Vector3 to, float duration, const CurvePtr& curve) {
    return Tween::Scale(transform, to, duration, curve);
}

Ref<TweenScale> Scale(Transform& transform, Vector3 from, Vector3 to, float duration, const CurvePtr& curve) {
    return Tween::Scale(transform, from, to, duration, curve);
}

}  // namespace Tarn::UI::Tween::TweenTransformExtension
