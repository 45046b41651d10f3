#pragma once

#include <functional>
#include <type_traits>

#include "platform/animation/tween.h"
#include "platform/scene/transform.h"

/// Starts tweens. Each throws NullReferenceError when its target is absent.
///
///     Tweens::ScaleTo(panel, Vector3::One(), 0.5F).WithEase(Ease::OutBack).OnDone([this] { ShowButtons(); });
namespace Engine::Tweens {

/// Shows a tween at a progress from 0 to 1, or beyond where the easing overshoots.
using Show = std::function<void(float progress)>;

/// The general form: `begin` is called once, when the delay is over, and returns what shows the progress.
Tween Start(const Ref<SceneItem>& target, float seconds, std::function<Show()> begin);

/// Any float, vector or colour that has accessors: `Tweens::To(slider, &Slider::Value, &Slider::SetValue, 1, 0.5F)`.
template <class T, class Get, class Set, class V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>>
Tween To(const Ref<T>& target, Get get, Set set, std::type_identity_t<V> to, float seconds) {
    return Start(target, seconds, [=]() -> Show {
        const V from = std::invoke(get, *target);
        return [=](float progress) { std::invoke(set, *target, progress == 1 ? to : Extrapolate(from, to, progress)); };
    });
}

/// For anything with GetColor and SetColor. FadeTo changes the alpha alone.
template <class T>
Tween ColorTo(const Ref<T>& target, std::remove_cvref_t<decltype(target->GetColor())> to, float seconds) {
    return To(target, &T::GetColor, &T::SetColor, to, seconds);
}
template <class T>
Tween FadeTo(const Ref<T>& target, float alpha, float seconds) {
    const auto get = [](T& item) { return item.GetColor().a; };
    const auto set = [](T& item, float value) { item.SetColor(item.GetColor().WithAlpha(value)); };
    return To(target, get, set, alpha, seconds);
}

/// To a position in the world.
Tween MoveTo(const Ref<Transform>& target, Vector3 position, float seconds);

/// To a local y, leaving x and z alone.
Tween MoveToLocalHeight(const Ref<Transform>& target, float height, float seconds);

Tween ScaleTo(const Ref<Transform>& target, Vector3 scale, float seconds);

struct ShakeStyle {
    float swingsPerSecond = 10;
    float scatter = 90;  ///< Degrees by which a swing may miss the opposite of the one before.
    bool diesDown = true;
};

/// Jolts the local position by up to `reach` along each axis, and ends where it began. Linear unless set.
Tween Shake(const Ref<Transform>& target, Vector3 reach, float seconds, ShakeStyle style = {});

struct PunchStyle {
    float swingsPerSecond = 10;
    float rebound = 1;  ///< How far it swings to the other side of the start, from 0 to 1.
};

/// How far out a punch of that many seconds is at `progress`: from 0 up to 1, then swinging ever less back to 0.
float PunchAt(float progress, float seconds, PunchStyle style = {});

/// Adds up to `amount` to the local scale and lets it swing back. Linear unless set.
Tween PunchScale(const Ref<Transform>& target, Vector3 amount, float seconds, PunchStyle style = {});

/// Tween::Rewind, newest first, and Tween::Kill, for every tween of exactly that component or object.
void RewindAll(const Ref<SceneItem>& target);
void KillAll(const Ref<SceneItem>& target);

}  // namespace Engine::Tweens
