/*
 * Runs character controllers over floors, hexagonal tiles, walls, slopes and each other, and
 * compares where they end with the distance their speed should give. Runner calls Move once a
 * frame and counts the frames that leave it off the ground. Tests set its speed, play some time
 * and read its position. The rate tests repeat this at 15, 60 and 240 frames a second, where the
 * results must agree.
 */
#include "platform/physics/physics_fixture.h"
#include "platform/scene/time.h"
#include "support/allocations.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;

constexpr float kRadius = 0.25F;
constexpr float kTileRadius = 0.6F;
constexpr float kTileLevel = 18;

/// Moves as a game character does: pressed lightly onto the ground, or falling.
class Runner : public Behaviour {
public:
    void OnCreate() override { controller = GetComponent<CharacterController>(); }
    void OnFrame() override {
        // On the ground the speed is reset to a slight push downward. Off the ground gravity adds
        // up from the last value, so a jump works only if the controller is already airborne when
        // fall is set.
        fall = controller->IsGrounded() ? -0.1F : fall - 9.8F * Time::Delta();
        controller->Move((run + Vector3(0, fall, 0)) * Time::Delta());
        // Move can call a listener that destroys this controller, so the reference is checked
        // again before use.
        if (controller && !controller->IsGrounded()) ++airborneFrames;
    }
    Vector3 Feet() const { return GetTransform().Position(); }

    Ref<CharacterController> controller;
    Vector3 run;
    float fall = -0.1F;
    int airborneFrames = 0;
};

class ControllerTest : public PhysicsTest {
protected:
    Ref<Runner> MakeRunner(Vector3 feet, Vector3 run = {}, const std::string& name = "Runner") {
        auto controller = Place<CharacterController>(name, feet);
        controller->SetRadius(kRadius);
        controller->SetHeight(1);
        // With a height of 1, a centre at 0.5 puts the feet at the object's own position, which is
        // what Feet returns.
        controller->SetCenter({0, 0.5F, 0});
        auto runner = controller->Owner().AddComponent<Runner>();
        runner->run = run;
        return runner;
    }

    /// Hexagons edge to edge around the y axis with their tops at kTileLevel, each under a trigger.
    void LayTiles() {
        for (int row = -8; row <= 8; ++row) {
            for (int column = -8; column <= 8; ++column) {
                // Columns are the square root of 3 times the radius apart and rows 1.5 times the
                // radius, with odd rows shifted by half a column. Row 1, column 0 is thus at x =
                // 0.52, z = 0.9. For negative odd rows the remainder is -1, which shifts them the
                // other way and fits just as well.
                const Vector3 top((column + row % 2 * 0.5F) * kTileRadius * 1.7320508F, kTileLevel,
                                  row * 1.5F * kTileRadius);
                for (bool trigger : {false, true}) {
                    // The solid tile is 0.2 high and sits 0.1 lower, so its top is at kTileLevel.
                    // The trigger is centred on that level, so the feet of a standing runner are
                    // inside it.
                    auto tile = Place<ConvexCollider>("Tile", top - Vector3(0, trigger ? 0 : 0.1F, 0));
                    tile->SetRadius(kTileRadius);
                    tile->SetHeight(0.2F);
                    tile->SetTrigger(trigger);
                }
            }
        }
    }
};

class ControllerRateTest : public ControllerTest, public testing::WithParamInterface<int> {
protected:
    ControllerRateTest() { frameTime = 1.0 / GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, ControllerRateTest, testing::Values(15, 60, 240));

TEST_P(ControllerRateTest, StandsAndRunsAcrossSeamsWithoutLosingGroundOrSpeed) {
    LayTiles();
    const Vector3 start(0, kTileLevel, 0);
    for (Vector3 run : {Vector3(), Vector3(2, 0, 0), Vector3(0, 0, 2), Vector3(-1.3F, 0, 1.7F)}) {
        auto runner = MakeRunner(start, run);
        Play(3s);
        EXPECT_EQ(runner->airborneFrames, 0);
        EXPECT_TRUE(IsNear(runner->Feet(), start + run * 3, 0.002F));
        // Otherwise the next runner would start inside this one.
        DestroyNow(runner->Owner());
    }
}

TEST_P(ControllerRateTest, SlidesAlongAWallIntoACorner) {
    Floor();
    // The wall's near face is at x = 1 and that of the end at z = 5, so the runner's centre stops
    // a radius short of each, at 0.75 and 4.75.
    Box("Wall", {1.05F, 1, 0}, {0.1F, 2, 20});
    Box("End", {0, 1, 5.05F}, {20, 2, 0.1F});
    auto runner = MakeRunner({}, {3, 0, 2});
    Play(2s);
    // After 2 seconds the wall has stopped the motion in x but taken nothing from z, which is 2 *
    // 2 = 4.
    EXPECT_TRUE(IsNear(runner->Feet(), Vector3(1 - kRadius, 0, 4), 0.002F));
    Play(1s);
    EXPECT_TRUE(IsNear(runner->Feet(), Vector3(1 - kRadius, 0, 5 - kRadius), 0.002F));
    EXPECT_EQ(runner->airborneFrames, 0);
}

TEST_P(ControllerRateTest, LandsOnAThinTileAfterALongDrop) {
    LayTiles();
    // Three tiles meet at this point. The fall of 1982 takes about 20 seconds and reaches some 197
    // units a second, or 13 in one frame at 15 a second, while a tile is only 0.2 thick.
    auto runner = MakeRunner({0.52F, 2000, 0.3F});
    ASSERT_TRUE(PlayUntil([&] { return runner->controller->IsGrounded(); }, 25s));
    EXPECT_TRUE(IsNear(runner->Feet(), Vector3(0.52F, kTileLevel, 0.3F), 0.002F));
}

TEST_F(ControllerTest, CrossesEmptySpaceInOneGoHoweverLongTheMove) {
    // In strides, this would be far more than a move is allowed.
    Floor();
    auto controller = MakeRunner({0, 50000, 0})->controller;
    controller->Move({0, -1e6F, 0});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->GetTransform().Position().y, 0, 0.01);

    // Nothing lies below this place, so the same move runs its full length.
    controller->GetTransform().SetPosition({100, 0, 0});
    controller->Move({0, -1e6F, 0});
    EXPECT_EQ(controller->GetTransform().Position().y, -1e6F);
    EXPECT_THROW(controller->Move({0, NAN, 0}), Core::ArgumentError);
}

TEST_F(ControllerTest, IsAirborneThroughAJumpAndOnceItsSupportGoes) {
    auto floor = Floor();
    auto runner = MakeRunner({});
    Step();
    // Even a tiny step upward ends the contact. Without it, Runner would see itself grounded and
    // replace the jump speed set next.
    runner->controller->Move({0, 1e-4F, 0});
    EXPECT_FALSE(runner->controller->IsGrounded());
    runner->fall = 4.9F;
    Play(0.9s);
    // A start at 4.9 against 9.8 lasts about one second, so all 54 frames of the first 0.9 seconds
    // are in the air.
    EXPECT_EQ(runner->airborneFrames, 54);
    Play(0.2s);
    EXPECT_TRUE(runner->controller->IsGrounded());

    floor->SetEnabled(false);
    Step();
    EXPECT_FALSE(runner->controller->IsGrounded());
}

TEST_F(ControllerTest, RestsOnAGentleSlopeAndSlidesOffASteepOne) {
    auto ramp = Box("Ramp", {}, {20, 0.2F, 20});
    ramp->GetTransform().SetEuler({0, 0, 30});
    auto runner = MakeRunner({0, 1, 0});
    Play(3s);
    EXPECT_TRUE(runner->controller->IsGrounded());
    // Standing on the slope must not make it creep sideways.
    EXPECT_NEAR(runner->Feet().x, 0, 1e-3);

    ramp->GetTransform().SetEuler({0, 0, 60});
    runner->GetTransform().SetPosition({0, 1, 0});
    // On the steep ramp, even running along x must not keep it from sliding down.
    runner->run = {2, 0, 0};
    Play(1s);
    EXPECT_FALSE(runner->controller->IsGrounded());
    EXPECT_LT(runner->Feet().y, -2);
}

TEST_F(ControllerTest, RunsIntoAnotherControllerAndReportsIt) {
    auto walker = MakeRunner({}, {2, 0, 0});
    auto stander = MakeRunner({1, 0, 0}, {}, "Stander");
    Floor();
    auto witness = Watch(walker);
    auto bystander = Watch(stander);
    witness->react = [&](SceneObject& other) {
        if (other.Name() != "Stander") return;
        // The normal points from the body that was hit back to the walker, and the contact lies on
        // the stander's near side, one radius before x = 1.
        EXPECT_TRUE(IsNear(witness->normal, Vector3(-1, 0, 0), 1e-4F));
        EXPECT_TRUE(IsNear(witness->point, Vector3(1 - kRadius, 0.5F, 0), 0.01F));
    };
    Play(1s);
    EXPECT_TRUE(IsNear(walker->Feet(), Vector3(1 - 2 * kRadius, 0, 0), 1e-3F));
    EXPECT_TRUE(IsNear(stander->Feet(), Vector3(1, 0, 0), 1e-3F));
    EXPECT_THAT(witness->heard, Contains("hit Stander"));
    // Only the controller that moves hears of the hit. The stander reports just the floor that its
    // own moves press on.
    EXPECT_THAT(bystander->heard, ElementsAre("hit Floor"));

    witness->react = [&](SceneObject& other) {
        // The listener destroys both the body that was hit and the mover while the Move that
        // called it is still running.
        DestroyNow(other);
        DestroyNow(walker->Owner());
    };
    Step(2);
    EXPECT_FALSE(walker);
}

TEST_F(ControllerTest, PassesThroughATriggerThatNoticesIt) {
    Floor();
    auto gate = Box("Gate", {2, 0, 0}, Vector3::One());
    gate->SetTrigger(true);
    auto witness = Watch(gate);
    auto runner = MakeRunner({}, {2, 0, 0});
    Play(2s);
    // The gate covers x from 1.5 to 2.5, yet the runner covers the full 2 * 2 = 4 units.
    EXPECT_NEAR(runner->Feet().x, 4, 1e-3);
    // The overlap lasts many frames, but "stay" is expected in the list only once.
    EXPECT_THAT(witness->heard, ElementsAre("overlap enter Runner", "overlap stay Runner", "overlap exit Runner"));
}

TEST_F(ControllerTest, RunningOverNewTilesAllocatesNothing) {
    LayTiles();
    MakeRunner({0, kTileLevel, 0}, {2, 0, 1});
    // A short run first lets the buffers reach their size. The two seconds that are counted then
    // lead onto tiles not touched before.
    Play(0.2s);
    const AllocationCounter allocations;
    Play(2s);
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace Testing
