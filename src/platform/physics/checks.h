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

}  // namespace Engine::Physics
