#pragma once

#include "platform/scene/bound_event.h"
#include "platform/scene/maths/color.h"
#include "ui/tween/tween_base.h"

namespace Tarn::UI::Tween {

using OnStartEvent = Engine::BoundEvent<>;
using OnFinishEvent = Engine::BoundEvent<>;

/// `from` and `to` in the shares that `factor` gives, not clamped, and exact at both ends.
template <class TValue>
TValue Mix(TValue from, TValue to, float factor) {
    return from * (1 - factor) + to * factor;
}

template <class TValue, class TComponent = void>
class TweenBaseOf;

/// A tween between two values.
template <class TValue>
class TweenBaseOf<TValue> : public TweenBase {
public:
    using ValueType = TValue;

    TValue From{};
    TValue To{};

    /// Writes a value to whatever is animated.
    virtual void SetValue(TValue value) = 0;

    void Reset() override {
        TweenBase::Reset();
        From = To = TValue{};
    }

    static void Describe(Core::TypeBuilder<TweenBaseOf>& type) {
        type.template Base<TweenBase>();
        type.Field("From", &TweenBaseOf::From).Field("To", &TweenBaseOf::To);
    }
};

/// A tween of a value that belongs to a component.
template <class TValue, class TComponent>
class TweenBaseOf : public TweenBaseOf<TValue> {
public:
    using ComponentType = TComponent;

    /// Raised by every Play and by every Stop, so Loop and PingPong raise both between their runs.
    OnStartEvent OnStart;
    OnFinishEvent OnFinish;

    /// The bound component; without one, the Target's, if it has one.
    const Ref<TComponent>& Component() {
        if (!_component && this->Target()) _component = this->Target()->template GetComponent<TComponent>();
        return _component;
    }
    void SetComponent(const Ref<TComponent>& component) { _component = component; }

    virtual TValue Evaluate(float factor) = 0;

    /// From or To takes the present value; and From or To is written. Tweens without a readable value do nothing.
    virtual void SetNowFrom() {}
    virtual void SetNowTo() {}
    virtual void SetFromNow() {}
    virtual void SetToNow() {}

    void TweenUpdate() override {
        this->UpdateWith([this](float factor) { this->SetValue(Evaluate(factor)); });
    }

    void Play() override {
        TweenBase::Play();
        OnStart.Raise();
    }

    void Stop(bool destroy) override {
        TweenBase::Stop(destroy);
        OnFinish.Raise();
    }

    void OnCreate() override {
        TweenBase::OnCreate();
        _component = this->template GetComponent<TComponent>();
    }

    static void Describe(Core::TypeBuilder<TweenBaseOf>& type) {
        type.template Base<TweenBaseOf<TValue>>();
        type.Field("OnStart", &TweenBaseOf::OnStart).Field("OnFinish", &TweenBaseOf::OnFinish);
        type.Method("SetNowFrom", &TweenBaseOf::SetNowFrom).Method("SetNowTo", &TweenBaseOf::SetNowTo);
        type.Method("SetFromNow", &TweenBaseOf::SetFromNow).Method("SetToNow", &TweenBaseOf::SetToNow);
    }

protected:
    void OnHandedOut() override {
        OnStart = {};
        OnFinish = {};
    }

    Ref<TComponent> _component;
};

/// A float tween never leaves the range from From to To.
template <class TComponent>
class TweenFloatBase : public TweenBaseOf<float, TComponent> {
public:
    float Evaluate(float factor) override { return Mix(this->From, this->To, Engine::ClampUnit(factor)); }
};

/// Colour and vector tweens follow a factor that overshoots.
template <class TValue, class TComponent>
class TweenUnclampedBase : public TweenBaseOf<TValue, TComponent> {
public:
    TValue Evaluate(float factor) override { return Mix(this->From, this->To, factor); }
};
template <class TComponent>
using TweenColorBase = TweenUnclampedBase<Engine::Color, TComponent>;
template <class TComponent>
using TweenVector2Base = TweenUnclampedBase<Engine::Vector2, TComponent>;
template <class TComponent>
using TweenVector3Base = TweenUnclampedBase<Engine::Vector3, TComponent>;

/// Completes one of the typed bases for a value that can also be read.
template <class Base>
class Readable : public Base {
public:
    /// The value as it is now; zero when there is nothing to read it from.
    virtual typename Base::ValueType CurrentValue() = 0;

    void SetNowFrom() override { this->From = CurrentValue(); }
    void SetNowTo() override { this->To = CurrentValue(); }
    void SetFromNow() override { this->SetValue(this->From); }
    void SetToNow() override { this->SetValue(this->To); }

    /// The steps of the Begin operations. These two point the tween at an object and its component.
    void ResetFor(const Ref<Engine::SceneObject>& object) {
        this->Reset();
        BindTo(object);
    }

    void BindTo(const Ref<Engine::SceneObject>& object) {
        this->SetComponent(object->GetComponent<typename Base::ComponentType>());
        this->SetTarget(object);
    }

    /// PlayAnew, from the present value.
    void PlayTo(typename Base::ValueType to, float duration, const CurvePtr& curve = nullptr) {
        SetNowFrom();
        this->To = to;
        this->PlayAnew(duration, curve);
    }
};

}  // namespace Tarn::UI::Tween
