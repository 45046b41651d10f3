/*
 * Computes eased values between two numbers or, component by component, two vectors. Lookups by
 * EaseType go through one table in which a row's position is the enumerator's number. Describe
 * counts through the same rows to pair names with values, so the order of the table and that of
 * the enum must agree. Punch stands apart: it takes an amplitude in place of a range and isn't
 * reached through the table.
 */
#include "ui/tween/tween_ease_util.h"

#include <cmath>
#include <iterator>

#include "platform/core/reflection.h"

namespace Tarn::UI::Tween {
namespace TweenEaseUtil {
namespace {

struct Formula {
    const char* name;
    float (*apply)(float from, float to, float delta);
};

/// By the number of the EaseType.
constexpr Formula kFormulas[] = {
    {"Linear", Linear},
    {"Circular", Clerp},
    {"EaseInQuad", EaseInQuad},
    {"EaseOutQuad", EaseOutQuad},
    {"EaseInOutQuad", EaseInOutQuad},
    {"EaseInCubic", EaseInCubic},
    {"EaseOutCubic", EaseOutCubic},
    {"EaseInOutCubic", EaseInOutCubic},
    {"EaseInQuart", EaseInQuart},
    {"EaseOutQuart", EaseOutQuart},
    {"EaseInOutQuart", EaseInOutQuart},
    {"EaseInQuint", EaseInQuint},
    {"EaseOutQuint", EaseOutQuint},
    {"EaseInOutQuint", EaseInOutQuint},
    {"EaseInSine", EaseInSine},
    {"EaseOutSine", EaseOutSine},
    {"EaseInOutSine", EaseInOutSine},
    {"EaseInExpo", EaseInExpo},
    {"EaseOutExpo", EaseOutExpo},
    {"EaseInOutExpo", EaseInOutExpo},
    {"EaseInCirc", EaseInCirc},
    {"EaseOutCirc", EaseOutCirc},
    {"EaseInOutCirc", EaseInOutCirc},
    {"Spring", Spring},
    {"EaseInBack", EaseInBack},
    {"EaseOutBack", EaseOutBack},
    {"EaseInOutBack", EaseInOutBack},
    {"Punch", Linear},
    {"EaseInBounce", EaseInBounce},
    {"EaseOutBounce", EaseOutBounce},
    {"EaseInOutBounce", EaseInOutBounce},
    {"EaseInElastic", EaseInElastic},
    {"EaseOutElastic", EaseOutElastic},
    {"EaseInOutElastic", EaseInOutElastic},
};

constexpr float kAtRest = 1e-6F;

}  // namespace

float Linear(float from, float to, float delta) {
    return Engine::Lerp(from, to, delta);
}

// Starts at `from` and ends at `to`, because the wobble is 0 at both ends, but passes `to` on the
// way: at t = 0.5 the share is already about 1.05.
float Spring(float from, float to, float delta) {
    // For a delta above 1, pow would get a negative base with a fractional exponent and return
    // NaN.
    const float t = Engine::ClampUnit(delta);
    const float wobble = std::sin(Engine::kPi * t * (0.2F + 2.5F * t * t * t)) * std::pow(1 - t, 2.2F);
    return Engine::Extrapolate(from, to, (wobble + t) * (1 + 1.2F * (1 - t)));
}

// From 350 to 10, the turn of -340 becomes 20, so half way gives 360 and the end gives 370: the
// result isn't wrapped back.
float Clerp(float from, float to, float delta) {
    const float turn = to - from;
    return from + (turn < -180 ? turn + 360 : turn > 180 ? turn - 360 : turn) * delta;
}

float EaseInOutElastic(float from, float to, float delta) {
    // The engine's curve rests at its start only while twice delta is within the threshold.
    return std::abs(delta) < kAtRest ? from : Along<Engine::Ease::InOutElastic>(from, to, delta);
}

float EasingFromType(EaseType type, float from, float to, float delta) {
    // A negative number becomes a huge index, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(type);
    return kFormulas[index < std::size(kFormulas) ? index : 0].apply(from, to, delta);
}

float Lerp(EaseType type, float from, float to, float delta) {
    return EasingFromType(type, from, to, delta);
}

Engine::Vector2 Lerp(EaseType type, Engine::Vector2 from, Engine::Vector2 to, float delta) {
    return {Lerp(type, from.x, to.x, delta), Lerp(type, from.y, to.y, delta)};
}

Engine::Vector3 Lerp(EaseType type, Engine::Vector3 from, Engine::Vector3 to, float delta) {
    return Engine::Vector3(Lerp(type, from.XY(), to.XY(), delta), Lerp(type, from.z, to.z, delta));
}

float Punch(float amplitude, float delta) {
    constexpr float kPeriod = 0.3F;
    // At delta 1 the sine isn't 0 and the decay still leaves nearly a thousandth of the amplitude,
    // so only this return makes the end exact.
    if (std::abs(delta) < kAtRest || std::abs(delta - 1) < kAtRest) return 0;
    return amplitude * std::exp2(-10 * delta) * std::sin(delta * 2 * Engine::kPi / kPeriod);
}

}  // namespace TweenEaseUtil

void Describe(Core::TypeBuilder<EaseType>& type) {
    type.Name("Tarn.UI.Tween.EaseType");
    int number = 0;
    for (const auto& formula : TweenEaseUtil::kFormulas)
        type.Enumerators({{formula.name, static_cast<EaseType>(number++)}});
}
REGISTER_TYPE(EaseType);

}  // namespace Tarn::UI::Tween
