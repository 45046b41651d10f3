/*
 * Checks rotations and the transform hierarchy by their numbers, comparing vectors through IsNear.
 * The quaternion tests turn unit axes or read Euler angles back, and need no engine. The transform
 * test uses the engine fixture because it creates scene objects, and its steps build on one
 * another.
 */
#include "platform/scene/maths/shapes.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace {

using namespace Engine;
using Testing::IsNear;

TEST(Quaternion, EulerAnglesApplyZThenXThenYAndReadBackWithinOneTurn) {
    EXPECT_TRUE(IsNear(Quaternion::FromEuler({0, 90, 0}) * Vector3::Forward(), Vector3::Right()));
    // Z turns right to up, X turns up to forward, and Y turns forward to right again. Another
    // order would end elsewhere.
    EXPECT_TRUE(IsNear(Quaternion::FromEuler({90, 90, 90}) * Vector3::Right(), Vector3::Right()));

    // Angles come back from 0 to below 360, so -10 reads as 350 and 400 as 40. At an X of 90, Y
    // and Z turn about the same axis, so only 50 - 20 = 30 survives, and Z reads 0.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -20, 400}, {350, 340, 40}},
                                                 {{90, 50, 20}, {90, 30, 0}},
                                                 {{0, 360, 0}, {}}};
    for (auto [set, read] : cases) EXPECT_TRUE(IsNear(Quaternion::FromEuler(set).ToEuler(), read, 0.01F));
}

TEST(Quaternion, LooksAndTurnsAlsoAlongDegenerateDirections) {
    for (Vector3 direction : {Vector3(1, 2, 3), Vector3::Up(), -Vector3::Up(), -Vector3::Forward()}) {
        EXPECT_TRUE(IsNear(Quaternion::LookAlong(direction) * Vector3::Forward(), direction.Normalized()));
        // Opposite directions have a zero cross product, which gives no axis for the half turn.
        EXPECT_TRUE(IsNear(Quaternion::Between(-direction, direction) * -direction, direction));
    }
    EXPECT_EQ(Quaternion::LookAlong({}), Quaternion());
    // The short way from 0 to 270 is backwards, so a step of 30 ends at -30, read as 330.
    EXPECT_NEAR(TurnToward({}, Quaternion::FromEuler({0, 270, 0}), 30).ToEuler().y, 330, 0.01);
}

using TransformTest = Testing::EngineTest;

TEST_F(TransformTest, WorldValuesFollowTheParentAndSurviveReparenting) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    Transform& child = SceneObject::Create("Child", parent)->GetTransform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(IsNear(child.Position(), {0, 0, 1}));

    parent.SetPosition({5, 0, 0});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by 5.
    EXPECT_TRUE(IsNear(child.Position(), {7, 0, 0}));
    EXPECT_THROW(parent.SetParent(child), Core::InvalidOperationError);

    child.SetParent({});
    EXPECT_TRUE(IsNear(child.LocalPosition(), {7, 0, 0}));
    EXPECT_TRUE(IsNear(child.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(IsNear(child.Forward(), Vector3::Right()));

    // No division by a zero scale can keep the child's place, so it must collapse onto the parent
    // without becoming NaN.
    parent.SetLocalScale({});
    child.SetParent(parent);
    EXPECT_TRUE(IsNear(child.Position(), {5, 0, 0}));
}

}  // namespace
