/*
 * Checks that a curve sorts its keys, joins them and holds its end values, with and without
 * slopes.
 */
#include "platform/scene/maths/curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Curve, JoinsKeysInOrderOfTimeAndHoldsItsEnds) {
    const Curve curve({{3, 0}, {1, 2}, {2, 6}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 2);
    // A quarter of the way from (1, 2) to (2, 6): 2 + 0.25 * 4 = 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25F), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5F), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, SlopesGiveTheCubicThatHasThem) {
    // The slopes are 3 * x * x: 3 at 1, and 27 at 3.
    const Curve cube({{1, 1, 3, 3}, {3, 27, 27, 27}});
    for (const float x : {1.5F, 2.0F, 2.75F}) EXPECT_NEAR(cube.Evaluate(x), x * x * x, 1e-4);
}

}  // namespace
}  // namespace Engine
