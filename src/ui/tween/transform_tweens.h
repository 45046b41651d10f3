#pragma once

#include "ui/tween/tween_base_of.h"

// The tweens of a transform. Each Begin resets its tween, starts it from the object's present value and returns it.
// The forms that are not given a tween destroy theirs 0.01 s after `duration`, whatever is done with it meanwhile.
// Without a curve the tween keeps its own.
namespace Tarn::UI::Tween {

/// A vector of the Target's transform.
class TweenTransformVector : public Readable<TweenVector3Base<Engine::Transform>> {
protected:
    /// Null once the Target is destroyed.
    Engine::Transform* TargetTransform() {
        Engine::SceneObject* target = Target().Get();
        return target ? &target->GetTransform() : nullptr;
    }
};

class TweenPosition : public TweenTransformVector {
public:
    bool WorldSpace = true;

    static Ref<TweenPosition> Begin(const Ref<TweenPosition>& tween, const Ref<Engine::SceneObject>& go,
                                    Engine::Vector3 to, float duration, const CurvePtr& curve, bool isWorldSpace);
    static Ref<TweenPosition> Begin(const Ref<Engine::SceneObject>& go, Engine::Vector3 to, float duration,
                                    const CurvePtr& curve, bool isWorldSpace);

    Engine::Vector3 CurrentValue() override;
    void SetValue(Engine::Vector3 value) override;

    static void Describe(Core::TypeBuilder<TweenPosition>& type);
};

/// Euler angles, each on its own and without wrapping: from 350 to 10 it passes 180.
class TweenRotation : public TweenTransformVector {
public:
    bool WorldSpace = false;

    /// Uses the object's own TweenRotation if it has one, and destroys it 0.01 s after `duration`, also while a later
    /// Begin is still running it.
    static Ref<TweenRotation> Begin(const Ref<Engine::SceneObject>& go, Engine::Vector3 to, float duration,
                                    const CurvePtr& curve, bool isWorldSpace);

    Engine::Vector3 CurrentValue() override;
    void SetValue(Engine::Vector3 value) override;

    static void Describe(Core::TypeBuilder<TweenRotation>& type);
};

/// The local scale.
class TweenScale : public TweenTransformVector {
public:
    static Ref<TweenScale> Begin(const Ref<TweenScale>& tween, const Ref<Engine::SceneObject>& go, Engine::Vector3 to,
                                 float duration, const CurvePtr& curve);
    static Ref<TweenScale> Begin(const Ref<Engine::SceneObject>& go, Engine::Vector3 to, float duration,
                                 const CurvePtr& curve);

    Engine::Vector3 CurrentValue() override;
    void SetValue(Engine::Vector3 value) override;

    static void Describe(Core::TypeBuilder<TweenScale>& type);
};

/// Gives each axis of a vector tween a curve of its own, on top of the easing and the shared curve.
template <class Plain>
class WithAxisCurves : public Plain {
public:
    CurvePtr CurveX = DefaultCurve();
    CurvePtr CurveY = DefaultCurve();
    CurvePtr CurveZ = DefaultCurve();

    /// Goes by NowFactor, whatever it is passed.
    Engine::Vector3 Evaluate(float /*factor*/) override {
        const auto along = [now = this->NowFactor](const CurvePtr& curve, float from, float to) {
            return Mix(from, to, curve ? curve->Evaluate(now) : now);
        };
        return {along(CurveX, this->From.x, this->To.x), along(CurveY, this->From.y, this->To.y),
                along(CurveZ, this->From.z, this->To.z)};
    }

    static void Describe(Core::TypeBuilder<WithAxisCurves>& type) {
        type.template Base<Plain>();
        DescribeCurve<&WithAxisCurves::CurveX>(type, "CurveX");
        DescribeCurve<&WithAxisCurves::CurveY>(type, "CurveY");
        DescribeCurve<&WithAxisCurves::CurveZ>(type, "CurveZ");
    }
};

class TweenPositionXYZ : public WithAxisCurves<TweenPosition> {
public:
    static Ref<TweenPositionXYZ> Begin(const Ref<Engine::SceneObject>& go, Engine::Vector3 to, float duration,
                                       const CurvePtr& curveX, const CurvePtr& curveY, const CurvePtr& curveZ,
                                       bool isWorldSpace);

    static void Describe(Core::TypeBuilder<TweenPositionXYZ>& type);
};

class TweenScaleXYZ : public WithAxisCurves<TweenScale> {
public:
    static void Describe(Core::TypeBuilder<TweenScaleXYZ>& type);
};

/// Moves the Target from the pose of one transform to that of another, turning the short way round. It writes nothing
/// while either is missing. SetNowFrom and SetNowTo move those transforms to the Target.
class TweenTransfrom : public TweenBaseOf<Ref<Engine::Transform>, Engine::Transform> {
public:
    bool WorldSpace = false;

    void SetValue(float factor);
    void SetValue(Ref<Engine::Transform> value) override;

    /// Throws NotSupportedError: there is no transform between the two.
    Ref<Engine::Transform> Evaluate(float factor) override;

    void TweenUpdate() override;
    void SetNowFrom() override { CopyTargetTo(From); }
    void SetNowTo() override { CopyTargetTo(To); }
    void SetFromNow() override { SetValue(From); }
    void SetToNow() override { SetValue(To); }

    static void Describe(Core::TypeBuilder<TweenTransfrom>& type);

private:
    static Engine::Vector3 _clerp(Engine::Vector3 start, Engine::Vector3 end, float delta);
    void CopyTargetTo(const Ref<Engine::Transform>& end);
};

}  // namespace Tarn::UI::Tween
