/*
 * Lets GoogleMock compare vectors and print them readably; both IsNear overloads feed one distance
 * matcher, whose failure text uses the PrintTo functions.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/scene/maths/vector.h"

namespace Engine {

// Stands in Engine because GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const Vector2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace Engine

namespace Testing {

// Bounds the one distance, not each component, and includes the tolerance itself.
MATCHER_P2(IsWithinDistance, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Engine::Distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(position, IsNear({1, 2, 3}))`
inline auto IsNear(Engine::Vector3 expected, float tolerance = 1e-4F) {
    return IsWithinDistance(expected, tolerance);
}
inline auto IsNear(Engine::Vector2 expected, float tolerance = 1e-4F) {
    return IsWithinDistance(expected, tolerance);
}

}  // namespace Testing
