/*
 * Reads and writes a transform's position, Euler angles or scale for the tweens that animate them,
 * and starts those tweens. A Begin sets the tween up first and plays it last, because the value it
 * starts from is read from the object at that point. Updates then come back through SetValue,
 * which does nothing once the Target is gone. TweenTransfrom instead blends position, rotation and
 * scale between two transforms that it reads anew at each update.
 */
#include "ui/tween/transform_tweens.h"

#include "foundation/util/transform_extension.h"

namespace Tarn::UI::Tween {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

Ref<TweenPosition> TweenPosition::Begin(const Ref<TweenPosition>& tween, const Ref<SceneObject>& go, Vector3 to,
                                        float duration, const CurvePtr& curve, bool isWorldSpace) {
    tween->ResetFor(go);
    // Must be set before PlayTo, as the present value is read in this space. Under an unrotated,
    // unscaled parent at x = 5, an object at local x = 1 starts from 6 in world space and from 1
    // in local space.
    tween->WorldSpace = isWorldSpace;
    tween->PlayTo(to, duration, curve);
    return tween;
}

Ref<TweenPosition> TweenPosition::Begin(const Ref<SceneObject>& go, Vector3 to, float duration, const CurvePtr& curve,
                                        bool isWorldSpace) {
    const Ref<TweenPosition> tween = Begin(go->AddComponent<TweenPosition>(), go, to, duration, curve, isWorldSpace);
    // Has to follow Begin, since the wait is taken from Duration, which Begin has just set: 0.3 s
    // gives 0.31 s.
    tween->DestroyAfterRun();
    return tween;
}

// Gives the zero vector when the Target is gone, which a caller cannot tell from an object at the
// origin.
Vector3 TweenPosition::CurrentValue() {
    const Transform* transform = TargetTransform();
    return !transform ? Vector3() : WorldSpace ? transform->Position() : transform->LocalPosition();
}

void TweenPosition::SetValue(Vector3 value) {
    if (Transform* transform = TargetTransform())
        WorldSpace ? transform->SetPosition(value) : transform->SetLocalPosition(value);
}

void TweenPosition::Describe(Core::TypeBuilder<TweenPosition>& type) {
    type.Name("Tarn.UI.Tween.TweenPosition").Base<TweenTransformVector>();
    type.Field("WorldSpace", &TweenPosition::WorldSpace);
}
REGISTER_TYPE(TweenPosition);

Ref<TweenRotation> TweenRotation::Begin(const Ref<SceneObject>& go, Vector3 to, float duration, const CurvePtr& curve,
                                        bool isWorldSpace) {
    // Position and scale add a component per call; here a second call takes over the running
    // tween, so two rotations do not compete for the same angles.
    const Ref<TweenRotation> tween = go->GetOrAddComponent<TweenRotation>();
    tween->ResetFor(go);
    tween->WorldSpace = isWorldSpace;
    tween->PlayTo(to, duration, curve);
    if (tween) tween->DestroyAfterRun();
    return tween;
}

Vector3 TweenRotation::CurrentValue() {
    const Transform* transform = TargetTransform();
    return !transform ? Vector3() : WorldSpace ? transform->Euler() : transform->LocalEuler();
}

void TweenRotation::SetValue(Vector3 value) {
    if (Transform* transform = TargetTransform())
        WorldSpace ? transform->SetEuler(value) : transform->SetLocalEuler(value);
}

void TweenRotation::Describe(Core::TypeBuilder<TweenRotation>& type) {
    type.Name("Tarn.UI.Tween.TweenRotation").Base<TweenTransformVector>();
    type.Field("WorldSpace", &TweenRotation::WorldSpace);
}
REGISTER_TYPE(TweenRotation);

Ref<TweenScale> TweenScale::Begin(const Ref<TweenScale>& tween, const Ref<SceneObject>& go, Vector3 to, float duration,
                                  const CurvePtr& curve) {
    tween->ResetFor(go);
    tween->PlayTo(to, duration, curve);
    return tween;
}

Ref<TweenScale> TweenScale::Begin(const Ref<SceneObject>& go, Vector3 to, float duration, const CurvePtr& curve) {
    const Ref<TweenScale> tween = Begin(go->AddComponent<TweenScale>(), go, to, duration, curve);
    tween->DestroyAfterRun();
    return tween;
}

Vector3 TweenScale::CurrentValue() {
    const Transform* transform = TargetTransform();
    return transform ? transform->LocalScale() : Vector3();
}

void TweenScale::SetValue(Vector3 value) {
    if (Transform* transform = TargetTransform()) transform->SetLocalScale(value);
}

void TweenScale::Describe(Core::TypeBuilder<TweenScale>& type) {
    type.Name("Tarn.UI.Tween.TweenScale").Base<TweenTransformVector>();
}
REGISTER_TYPE(TweenScale);

Ref<TweenPositionXYZ> TweenPositionXYZ::Begin(const Ref<SceneObject>& go, Vector3 to, float duration,
                                              const CurvePtr& curveX, const CurvePtr& curveY, const CurvePtr& curveZ,
                                              bool isWorldSpace) {
    const Ref<TweenPositionXYZ> tween = go->AddComponent<TweenPositionXYZ>();
    // A null argument leaves that axis on the straight line it was created with.
    if (curveX) tween->CurveX = curveX;
    if (curveY) tween->CurveY = curveY;
    if (curveZ) tween->CurveZ = curveZ;
    // With no shared curve passed, the axis curves shape the motion in Evaluate: at NowFactor 0.5,
    // a CurveY that gives 0.25 there puts y at 2 on the way from 0 to 8.
    TweenPosition::Begin(tween, go, to, duration, nullptr, isWorldSpace)->DestroyAfterRun();
    return tween;
}

void TweenPositionXYZ::Describe(Core::TypeBuilder<TweenPositionXYZ>& type) {
    type.Name("Tarn.UI.Tween.TweenPositionXYZ").Base<WithAxisCurves>();
}
REGISTER_TYPE(TweenPositionXYZ);

// Passing one to the inherited Begin starts it; the form without a tween adds a plain TweenScale.
void TweenScaleXYZ::Describe(Core::TypeBuilder<TweenScaleXYZ>& type) {
    type.Name("Tarn.UI.Tween.TweenScaleXYZ").Base<WithAxisCurves>();
}
REGISTER_TYPE(TweenScaleXYZ);

// Calls the float overload of SetValue directly, as Evaluate throws for this type.
void TweenTransfrom::TweenUpdate() {
    UpdateWith([this](float factor) { SetValue(factor); });
}

// From 350 to 10 the half-way point is heading 0, where a plain Lerp would give 180.
Vector3 TweenTransfrom::_clerp(Vector3 start, Vector3 end, float delta) {
    return TweenEaseUtil::Lerp(EaseType::Circular, start, end, delta);
}

void TweenTransfrom::SetValue(float factor) {
    if (!From || !To || !Target()) return;
    Transform& target = Target()->GetTransform();
    if (WorldSpace) {
        target.SetPosition(Lerp(From->Position(), To->Position(), factor));
        target.SetEuler(_clerp(From->Euler(), To->Euler(), factor));
    } else {
        target.SetLocalPosition(Lerp(From->LocalPosition(), To->LocalPosition(), factor));
        target.SetLocalEuler(_clerp(From->LocalEuler(), To->LocalEuler(), factor));
    }
    // The local scale is blended in either space.
    target.SetLocalScale(Lerp(From->LocalScale(), To->LocalScale(), factor));
}

// CopyTrans takes the destination first; CopyTargetTo passes the same two the other way round.
void TweenTransfrom::SetValue(Ref<Transform> value) {
    if (value && Target()) Util::TransformExtension::CopyTrans(Target()->GetTransform(), *value, WorldSpace);
}

void TweenTransfrom::CopyTargetTo(const Ref<Transform>& end) {
    if (end && Target()) Util::TransformExtension::CopyTrans(*end, Target()->GetTransform(), WorldSpace);
}

Ref<Transform> TweenTransfrom::Evaluate(float /*factor*/) {
    throw Core::NotSupportedError("TweenTransfrom.Evaluate is not implemented");
}

void TweenTransfrom::Describe(Core::TypeBuilder<TweenTransfrom>& type) {
    type.Name("Tarn.UI.Tween.TweenTransfrom").Base<TweenBaseOf>();
    type.Field("WorldSpace", &TweenTransfrom::WorldSpace);
}
REGISTER_TYPE(TweenTransfrom);

}  // namespace Tarn::UI::Tween
