#include "platform/physics/physics.h"
#include "platform/physics/physics_fixture.h"
#include "platform/physics/shape.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Engine::Physics;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARayFindsTheNearestSolidOnItsLayers) {
    const Ray down{{0, 10, 0}, -Vector3::Up()};
    EXPECT_FALSE(CastRay(down, INFINITY));

    auto floor = Floor();
    Place<SphereCollider>("Around the origin", down.origin);
    Box("Trigger", {0, 7, 0}, Vector3::One())->SetTrigger(true);
    auto ramp = Box("Ramp", {0, 4, 0}, {4, 1, 4});
    ramp->GetTransform().SetEuler({0, 0, 60});
    ramp->Owner().SetLayer(4);

    auto hit = CastRay(down, INFINITY);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ramp);
    EXPECT_NEAR(hit->distance, 5, 2e-3);
    EXPECT_TRUE(IsNear(hit->normal, ramp->GetTransform().Up(), 0.01F));
    EXPECT_FALSE(CastRay(down, 4.9F));

    hit = CastRay(down, 20, LayerSet::Of(0));
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->point, Vector3(), 1e-5F));

    floor->GetTransform().SetLocalScale({1, 3, 1});
    EXPECT_NEAR(CastRay(down, 20, LayerSet::Of(0)).value().point.y, 1, 1e-5);
    EXPECT_FALSE(CastRay({{0.4F, 20, 0.4F}, -Vector3::Up()}, 11)) << "It passes the sphere inside its bounding box";
}

TEST_F(QueryTest, ACapsuleTouchesWhatIsWithinItsRadius) {
    Place<ConvexCollider>("Prism", {})->Owner().SetLayer(3);
    EXPECT_TRUE(TouchesCapsule({0, 2, 0}, {0, 0.59F, 0}, 0.1F));
    EXPECT_FALSE(TouchesCapsule({0, 2, 0}, {0, 0.61F, 0}, 0.1F));
    EXPECT_FALSE(TouchesCapsule({0, 2, 0}, {0, 0.59F, 0}, 0.1F, LayerSet::Of(2)));
    EXPECT_TRUE(TouchesCapsule({-2, 0, 0.58F}, {2, 0, 0.58F}, 0.1F)) << "A corner points along z";
    EXPECT_FALSE(TouchesCapsule({0.58F, 0, -2}, {0.58F, 0, 2}, 0.1F));
}

TEST(GapTest, TheShortCutForUprightShapesAgreesWithTheGeneralMethod) {
    const Form capsule = Form::Capsule(0.3F, 1);
    for (const Form& form : {Form::Box({1, 0.4F, 2}), Form::Prism(6, {1.2F, 0.3F, 1.2F}), Form::Capsule(0.4F, 2)}) {
        for (int i = 0; i < 500; ++i) {
            const Vector3 at(1.5F * std::sin(i * 1.1F + 1), 1.5F * std::sin(i * 2.3F), 1.5F * std::sin(i * 3.7F));
            Shape first{at, capsule.corners, capsule.rounding, true};
            const Shape second{{}, form.corners, form.rounding, true};
            const Gap quick = MeasureGap(second, first);
            first.upright = false;
            const Gap general = MeasureGap(second, first);
            if (quick.distance < -0.25F) continue;
            ASSERT_NEAR(quick.distance, general.distance, 2e-3) << i;
            ASSERT_TRUE(IsNear(quick.normal, general.normal, 0.02F)) << i;
        }
    }
}

TEST_F(QueryTest, BadValuesAreRefused) {
    auto prism = Spawn<ConvexCollider>();
    EXPECT_THROW(prism->SetSides(2), Core::ArgumentRangeError);
    EXPECT_THROW(prism->SetRadius(-1), Core::ArgumentRangeError);
    auto body = Spawn<RigidBody>();
    EXPECT_THROW(body->SetMass(0), Core::ArgumentRangeError);
    EXPECT_THROW(body->Push({NAN, 0, 0}), Core::ArgumentError);
}

}  // namespace
}  // namespace Testing
