#pragma once

// The generic core of the facade; tween.h is the header to include.

#include "ui/tween/tween_base_of.h"
#include "ui/tween/tween_manager.h"

namespace Tarn::UI::Tween::Tween {

template <class TTween>
using ValueOf = typename TTween::ValueType;
template <class TTween>
using ComponentOf = Ref<typename TTween::ComponentType>;

/// Has `start` set up and play a tween from the pool. Empty, and nothing starts, when there is no manager.
template <class TTween, class Start>
Ref<TTween> FromPool(Start start) {
    const Ref<TweenManager> manager = TweenManager::Ins();
    if (!manager) return {};
    const Ref<TTween> tween = manager->Spawn<TTween>();
    try {
        start(tween);
    } catch (...) {
        manager->DeSpawn(tween);
        throw;
    }
    tween->AutoKill = true;
    return tween;
}

/// What every Do ends with. Without a curve the tween gets the default one.
template <class TTween>
Ref<TTween> PlayBetween(const Ref<TTween>& tween, ValueOf<TTween> from, ValueOf<TTween> to, float duration,
                        const CurvePtr& curve) {
    tween->From = from;
    tween->To = to;
    tween->PlayAnew(duration, curve ? curve : DefaultCurve());
    return tween;
}

template <class TTween>
void Bind(const Ref<TTween>& tween, const ComponentOf<TTween>& component) {
    tween->SetTarget(component->Owner());
    tween->SetComponent(component);
}

/// On a component.
template <class TTween>
Ref<TTween> Do(const Ref<TTween>& tween, const ComponentOf<TTween>& component, ValueOf<TTween> from, ValueOf<TTween> to,
               float duration, const CurvePtr& curve = nullptr) {
    Bind(tween, component);
    return PlayBetween(tween, from, to, duration, curve);
}
template <class TTween>
Ref<TTween> Do(const ComponentOf<TTween>& component, ValueOf<TTween> from, ValueOf<TTween> to, float duration,
               const CurvePtr& curve = nullptr) {
    return FromPool<TTween>([&](const Ref<TTween>& tween) { Do(tween, component, from, to, duration, curve); });
}

/// On the component of that kind that an object has, in place of any that the tween was bound to.
template <class TTween>
Ref<TTween> Do(const Ref<TTween>& tween, const Ref<Engine::SceneObject>& object, ValueOf<TTween> from,
               ValueOf<TTween> to, float duration, const CurvePtr& curve = nullptr) {
    tween->SetComponent(object->GetComponent<typename TTween::ComponentType>());
    tween->SetTarget(object);
    return PlayBetween(tween, from, to, duration, curve);
}
template <class TTween>
Ref<TTween> Do(const Ref<Engine::SceneObject>& object, ValueOf<TTween> from, ValueOf<TTween> to, float duration,
               const CurvePtr& curve = nullptr) {
    return FromPool<TTween>([&](const Ref<TTween>& tween) { Do(tween, object, from, to, duration, curve); });
}

/// Without a target: it runs whichever objects are active.
template <class TTween>
Ref<TTween> Do(const Ref<TTween>& tween, ValueOf<TTween> from, ValueOf<TTween> to, float duration,
               const CurvePtr& curve = nullptr) {
    if (const Ref<TweenManager> manager = TweenManager::Ins()) tween->SetTarget(manager->Owner());
    return PlayBetween(tween, from, to, duration, curve);
}
template <class TTween>
Ref<TTween> Do(ValueOf<TTween> from, ValueOf<TTween> to, float duration, const CurvePtr& curve = nullptr) {
    return FromPool<TTween>([&](const Ref<TTween>& tween) { Do(tween, from, to, duration, curve); });
}

/// The forms of an operation that are told where to start.
template <class TTween, class TTarget = typename TTween::ComponentType>
struct FromToForms {
    using V = ValueOf<TTween>;

    Ref<TTween> operator()(const Ref<TTween>& tween, const Ref<TTarget>& target, V from, V to, float duration,
                           const CurvePtr& curve = nullptr) const {
        return Do(tween, ComponentOf<TTween>(target), from, to, duration, curve);
    }
    Ref<TTween> operator()(const Ref<TTarget>& target, V from, V to, float duration,
                           const CurvePtr& curve = nullptr) const {
        return Do<TTween>(ComponentOf<TTween>(target), from, to, duration, curve);
    }
};

/// Those, and the forms that start from the target's present value.
template <class TTween, class TTarget = typename TTween::ComponentType>
struct Forms : FromToForms<TTween, TTarget> {
    using V = ValueOf<TTween>;
    using FromToForms<TTween, TTarget>::operator();

    Ref<TTween> operator()(const Ref<TTween>& tween, const Ref<TTarget>& target, V to, float duration,
                           const CurvePtr& curve = nullptr) const {
        Bind(tween, target);
        return PlayBetween(tween, tween->CurrentValue(), to, duration, curve);
    }
    Ref<TTween> operator()(const Ref<TTarget>& target, V to, float duration, const CurvePtr& curve = nullptr) const {
        return FromPool<TTween>([&](const Ref<TTween>& tween) { (*this)(tween, target, to, duration, curve); });
    }
};

/// The same four for a tween that has a WorldSpace.
template <class TTween>
struct SpaceForms {
    using V = Engine::Vector3;
    using Target = Ref<Engine::Transform>;

    Ref<TTween> operator()(const Ref<TTween>& tween, const Target& target, V from, V to, float duration,
                           bool worldSpace = true, const CurvePtr& curve = nullptr) const {
        tween->WorldSpace = worldSpace;
        return Do(tween, target, from, to, duration, curve);
    }
    Ref<TTween> operator()(const Ref<TTween>& tween, const Target& target, V to, float duration, bool worldSpace = true,
                           const CurvePtr& curve = nullptr) const {
        tween->WorldSpace = worldSpace;
        return Forms<TTween>()(tween, target, to, duration, curve);
    }
    Ref<TTween> operator()(const Target& target, V from, V to, float duration, bool worldSpace = true,
                           const CurvePtr& curve = nullptr) const {
        return FromPool<TTween>(
            [&](const Ref<TTween>& tween) { (*this)(tween, target, from, to, duration, worldSpace, curve); });
    }
    Ref<TTween> operator()(const Target& target, V to, float duration, bool worldSpace = true,
                           const CurvePtr& curve = nullptr) const {
        return FromPool<TTween>(
            [&](const Ref<TTween>& tween) { (*this)(tween, target, to, duration, worldSpace, curve); });
    }
};

/// The Forms for each of several kinds of target.
template <class TTween, class... TTargets>
struct FormsForEach : Forms<TTween, TTargets>... {
    using Forms<TTween, TTargets>::operator()...;
};

}  // namespace Tarn::UI::Tween::Tween
