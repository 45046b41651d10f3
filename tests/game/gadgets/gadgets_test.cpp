/*
 * Runs gameplay components in small physics scenes and compares the motion with figures worked out
 * by hand. Scenes are YAML text, objects are found by name, and Step or Play moves time on in
 * frames of 0.02 seconds. The expected numbers depend on that frame length, so changing it means
 * working them out again.
 */
#include "game/gadgets/body_gadgets.h"
#include "game/gadgets/fllow_movement.h"
#include "game/gadgets/lifetime_gadgets.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Game {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Testing::IsNear;

class GadgetTest : public Testing::EngineTest {
protected:
    GadgetTest() { frameTime = 0.02; }

    static Vector3 PositionOf(const std::string& name) { return FindObject(name)->GetTransform().Position(); }
};

TEST_F(GadgetTest, AFollowerSlowsNearItsTargetAndKeepsOnlyItsFall) {
    LoadSceneText(R"(
objects:
  - {id: goal, position: [0, 9, 0]}
  - name: Follower
    position: [3, 0, 0]
    components: [SphereCollider, RigidBody, FllowMovement: {target: $goal, offset: [1, 0, 0], moveSpeed: 5}]
)");
    auto follower = Find<FllowMovement>("Follower");
    Find<RigidBody>("Follower")->SetVelocity({0, 8, 8});
    Step();
    // One frame at speed 5 covers 0.1 towards x = 1, the goal's x plus the offset. The initial
    // upward and sideways speeds of 8 are dropped, and the tolerance leaves room for one frame of
    // gravity, about 0.004.
    EXPECT_TRUE(IsNear(PositionOf("Follower"), {2.9F, 0, 0}, 0.005F));

    follower->GetTransform().SetPosition({1.25F, 0, 0});
    follower->speedGetter = [] { return 10.0F; };
    Step();
    // With 0.25 left to go, the follower moves 0.1 rather than the 0.2 that speed 10 would give,
    // so it runs at half speed here. The getter's 10 takes precedence over moveSpeed.
    EXPECT_NEAR(PositionOf("Follower").x, 1.15, 1e-4);

    follower->minDis = 0;
    Play(1s);
    EXPECT_NEAR(PositionOf("Follower").x, 1, 1e-4);
    EXPECT_LT(PositionOf("Follower").y, -5);
}

TEST_F(GadgetTest, ForcesPushAndSpinnersTurnInTheirOwnFrame) {
    LoadSceneText(R"(
objects:
  - name: Rocket
    rotation: [0, 90, 0]
    components:
      - RigidBody: {feelsGravity: false, mass: 2}
      - RigidBodyForceComponent: {force: [0, 0, 6], relative: true}
      - RigidBodyForceComponent: {force: [0, 0, 0.1], mode: VelocityChange}
  - components: [RigidBodyForceComponent: {force: [1, 0, 0]}]
  - name: Wheel
    rotation: [90, 0, 0]
    components: [BoxCollider, RigidBody: {kinematic: true}, RigidBodyRotateComponent: {angle: [0, 1, 0]}]
)");
    Play(1s);
    // The relative force of 6 on mass 2 accelerates by 3 along the rocket's forward axis, which
    // the rotation turns to +x. VelocityChange ignores mass and adds 0.1 along world z in each of
    // the 50 frames, hence 5.
    EXPECT_TRUE(IsNear(Find<RigidBody>("Rocket")->Velocity(), {3, 0, 5}, 1e-3F));
    // One degree a frame makes 50 degrees. Multiplying on the right turns the wheel about its own
    // tilted axis and not about the world's y.
    const Quaternion expected = Quaternion::FromEuler({90, 0, 0}) * Quaternion::FromEuler({0, 50, 0});
    EXPECT_LT(Angle(Find<RigidBody>("Wheel")->Rotation(), expected), 0.2);
}

TEST_F(GadgetTest, ASpringThrowsABodyUpward) {
    LoadSceneText(R"(
objects:
  - components: [BoxCollider: {trigger: true, size: [9, 1, 9]}, SpringComponent]
  - {name: Ball, position: [0, 2, 0], components: [SphereCollider, RigidBody: {velocity: [1, 0, 0]}]}
  - {components: [CharacterController], position: [-3, 0, 0]}
)");
    auto ball = Find<RigidBody>("Ball");
    ASSERT_TRUE(PlayUntil([&] { return ball->Velocity().y > 0; }, 2s));
    // The spring sets the vertical speed to exactly 10, whatever the speed of the fall, and leaves
    // the sideways speed alone.
    EXPECT_EQ(ball->Velocity(), Vector3(1, 10, 0));
}

TEST_F(GadgetTest, SpawnedBodiesAreRemovedBelowTheirLimit) {
    WriteAsset("Drop.yaml", "object: {name: Drop, active: false, components: [RigidBody, DestroyComponent]}");
    LoadSceneText(R"(
objects:
  - {name: Tap, position: [4, 0, 0], components: [SpawnerComponent: {spawnTemplate: Drop, interval: 2.01}]}
  - {name: On the limit, position: [0, -10, 0], components: [DestroyComponent]}
)");
    Play(2s);
    EXPECT_FALSE(FindObject("Drop(Clone)"));
    Step();
    EXPECT_EQ(PositionOf("Drop(Clone)"), Vector3(4, 0, 0));
    // The 101st frame brings the timer to 2.02, past the interval of 2.01. The remaining 0.01 is
    // carried over, so the spawn rate doesn't drift with the frame length.
    EXPECT_NEAR(Find<SpawnerComponent>("Tap")->timer, 0.01, 1e-3);
    // After 1.3 seconds the drop has fallen about 8.4, and after 1.5 about 11.2, which takes it
    // past the limit at -10. An object exactly at -10 stays.
    Play(1.3s);
    EXPECT_TRUE(FindObject("Drop(Clone)"));
    Play(0.2s);
    EXPECT_FALSE(FindObject("Drop(Clone)"));
    EXPECT_TRUE(FindObject("On the limit"));
}

struct Alarm : Behaviour {
    void OnOverlapDestroy(float delay) { delays.push_back(delay); }
    static void Describe(Core::TypeBuilder<Alarm>& type) {
        // Registering the method by name lets the platform's message reach it.
        type.Base<Behaviour>().Method("OnOverlapDestroy", &Alarm::OnOverlapDestroy);
    }
    std::vector<float> delays;
};

TEST_F(GadgetTest, APlatformVanishesAfterACharacterStepsOnIt) {
    LoadSceneText(R"(
objects:
  - name: Platform
    components: [BoxCollider: {size: [9, 1, 9]}, BoxCollider: {size: [9, 1.2, 9], trigger: true}, TriggerDestoryObj]
  - {name: Crate, position: [2, 1, 0], components: [BoxCollider, RigidBody]}
  - {name: Hero, layer: Character, position: [0, 9, 0], components: [SphereCollider, RigidBody]}
)");
    auto platform = Find<TriggerDestoryObj>("Platform");
    auto alarm = platform->Owner().AddComponent<Alarm>();
    ASSERT_TRUE(PlayUntil([&] { return platform->IsDestroying(); }));
    // The trigger rises 0.1 above the solid box, to y = 0.6. The hero's sphere touches it after
    // falling 7.9, at about 1.27 seconds, and the delay of 1 is added. The crate rests in the
    // trigger from early on but isn't on the Character layer.
    EXPECT_NEAR(platform->DestroyTime(), 2.27, 0.05);
    EXPECT_THAT(alarm->delays, testing::ElementsAre(1));
    Play(0.9s);
    EXPECT_TRUE(platform);
    Play(1s);
    EXPECT_FALSE(platform);
    EXPECT_LT(PositionOf("Crate").y, -2);
}

}  // namespace
}  // namespace Game
