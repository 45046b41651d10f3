#pragma once

#include "platform/core/error.h"
#include "platform/scene/maths/vector.h"

/// One bad number would spread through the whole simulation, so each is stopped where it comes in.
namespace Engine::Physics {

inline Vector3 Finite(Vector3 v) {
    if (!std::isfinite(v.x + v.y + v.z)) throw Core::ArgumentError("A vector given to physics must be finite");
    return v;
}

inline float NotNegative(float value) {
    if (!std::isfinite(value) || value < 0) throw Core::ArgumentRangeError("The value must be finite and not negative");
    return value;
}

/// Bullet and Box2D multiply lengths together, and corrupt memory or abort when that overflows. Far inside this bound
/// a float has already become too coarse to play with.
inline float Bounded(float value) {
    constexpr float kBound = 1e6F;
    return std::isnan(value) ? 0 : Clamp(value, -kBound, kBound);
}

inline Vector3 Bounded(Vector3 v) {
    return {Bounded(v.x), Bounded(v.y), Bounded(v.z)};
}

}  // namespace Engine::Physics
