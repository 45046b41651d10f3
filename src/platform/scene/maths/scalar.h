#pragma once

#include <cmath>

namespace Engine {

inline constexpr float kPi = 3.14159265358979323846F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp it is defined for crossed limits: `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float ClampUnit(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

/// For floats, vectors and colours. Lerp clamps `t` to [0, 1].
template <class T>
constexpr T Extrapolate(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return Extrapolate(from, to, ClampUnit(t));
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float ShareBetween(float from, float to, float value) {
    return from == to ? 0 : ClampUnit((value - from) / (to - from));
}

/// `value` brought into [0, `length`).
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

}  // namespace Engine
