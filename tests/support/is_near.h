/*
 * Compares vectors by their distance, so the tolerance bounds the combined error of all three
 * axes. A NaN coordinate fails the comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/scene/maths/vector.h"

namespace Testing {

/// `EXPECT_TRUE(IsNear(transform.Position(), {1, 2, 3}))`.
inline testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3F) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace Testing
