#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/maths/vector.h"

namespace Tarn::UI::Tween {

/// Files may store these by number.
enum class EaseType {
    Linear = 0,
    Circular = 1,  ///< For angles: see Clerp.
    EaseInQuad = 2,
    EaseOutQuad = 3,
    EaseInOutQuad = 4,
    EaseInCubic = 5,
    EaseOutCubic = 6,
    EaseInOutCubic = 7,
    EaseInQuart = 8,
    EaseOutQuart = 9,
    EaseInOutQuart = 10,
    EaseInQuint = 11,
    EaseOutQuint = 12,
    EaseInOutQuint = 13,
    EaseInSine = 14,
    EaseOutSine = 15,
    EaseInOutSine = 16,
    EaseInExpo = 17,
    EaseOutExpo = 18,
    EaseInOutExpo = 19,
    EaseInCirc = 20,
    EaseOutCirc = 21,
    EaseInOutCirc = 22,
    Spring = 23,
    EaseInBack = 24,
    EaseOutBack = 25,
    EaseInOutBack = 26,
    Punch = 27,  ///< Eases as Linear.
    EaseInBounce = 28,
    EaseOutBounce = 29,
    EaseInOutBounce = 30,
    EaseInElastic = 31,
    EaseOutElastic = 32,
    EaseInOutElastic = 33,
};
void Describe(Core::TypeBuilder<EaseType>& type);

/// The easing formulas. Each takes (from, to, delta), with delta running from 0 to 1.
namespace TweenEaseUtil {

/// Only these two clamp delta.
float Linear(float from, float to, float delta);
float Spring(float from, float to, float delta);

/// Between two angles in degrees, through 360 where that is shorter.
float Clerp(float from, float to, float delta);

/// From `from` to `to` along one of the engine's easings.
template <Engine::Ease Shape>
float Along(float from, float to, float delta) {
    const float progress = Engine::Eased(Shape, delta);
    return progress == 1 ? to : Engine::Extrapolate(from, to, progress);
}

inline constexpr auto& EaseInQuad = Along<Engine::Ease::InQuad>;
inline constexpr auto& EaseOutQuad = Along<Engine::Ease::OutQuad>;
inline constexpr auto& EaseInOutQuad = Along<Engine::Ease::InOutQuad>;
inline constexpr auto& EaseInCubic = Along<Engine::Ease::InCubic>;
inline constexpr auto& EaseOutCubic = Along<Engine::Ease::OutCubic>;
inline constexpr auto& EaseInOutCubic = Along<Engine::Ease::InOutCubic>;
inline constexpr auto& EaseInQuart = Along<Engine::Ease::InQuart>;
inline constexpr auto& EaseOutQuart = Along<Engine::Ease::OutQuart>;
inline constexpr auto& EaseInOutQuart = Along<Engine::Ease::InOutQuart>;
inline constexpr auto& EaseInQuint = Along<Engine::Ease::InQuint>;
inline constexpr auto& EaseOutQuint = Along<Engine::Ease::OutQuint>;
inline constexpr auto& EaseInOutQuint = Along<Engine::Ease::InOutQuint>;
inline constexpr auto& EaseInSine = Along<Engine::Ease::InSine>;
inline constexpr auto& EaseOutSine = Along<Engine::Ease::OutSine>;
inline constexpr auto& EaseInOutSine = Along<Engine::Ease::InOutSine>;
inline constexpr auto& EaseInExpo = Along<Engine::Ease::InExpo>;
inline constexpr auto& EaseOutExpo = Along<Engine::Ease::OutExpo>;
inline constexpr auto& EaseInOutExpo = Along<Engine::Ease::InOutExpo>;
inline constexpr auto& EaseInCirc = Along<Engine::Ease::InCirc>;
inline constexpr auto& EaseOutCirc = Along<Engine::Ease::OutCirc>;
inline constexpr auto& EaseInOutCirc = Along<Engine::Ease::InOutCirc>;
inline constexpr auto& EaseInBack = Along<Engine::Ease::InBack>;
inline constexpr auto& EaseOutBack = Along<Engine::Ease::OutBack>;
inline constexpr auto& EaseInOutBack = Along<Engine::Ease::InOutBack>;
inline constexpr auto& EaseInBounce = Along<Engine::Ease::InBounce>;
inline constexpr auto& EaseOutBounce = Along<Engine::Ease::OutBounce>;
inline constexpr auto& EaseInOutBounce = Along<Engine::Ease::InOutBounce>;

/// Exactly `from` where delta is within 1e-6 of 0, and exactly `to` where it is within 1e-6 of 1; InOut measures its
/// end by twice delta, so it gives `to` only within 5e-7 of 1. Everywhere else they swing.
inline constexpr auto& EaseInElastic = Along<Engine::Ease::InElastic>;
inline constexpr auto& EaseOutElastic = Along<Engine::Ease::OutElastic>;
float EaseInOutElastic(float from, float to, float delta);

/// The formula of that kind; Linear for an unknown one.
float EasingFromType(EaseType type, float from, float to, float delta);

/// EasingFromType, for vectors component by component.
float Lerp(EaseType type, float from, float to, float delta);
Engine::Vector2 Lerp(EaseType type, Engine::Vector2 from, Engine::Vector2 to, float delta);
Engine::Vector3 Lerp(EaseType type, Engine::Vector3 from, Engine::Vector3 to, float delta);

/// A swing around 0 that dies away, exactly 0 at both ends.
float Punch(float amplitude, float delta);

}  // namespace TweenEaseUtil
}  // namespace Tarn::UI::Tween
