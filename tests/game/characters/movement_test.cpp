/*
 * Plays whole rounds of the hexagon arena to check running, jumping, knock-back, steering and
 * animation, then a physics-driven walker in a scene of its own. Most tests load an arena, place
 * the hero, let frames pass and read the position, vertical speed, remark or animation. Several
 * expected values follow from a few rates: 60 frames a second, a run of 2 units a second, a full
 * turn rate of 180 degrees a second, and a jump that starts at 6 and loses 9.8 a second.
 */
#include "game/characters/player_controller.h"
#include "game/characters/rigid_body_movement.h"
#include "game/hex_jump/hex_jump_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "support/is_near.h"
#include "support/player.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::MovementState;
using Game::PlayerController;

class MovementTest : public HexJumpTest {
protected:
    MovementTest() {
        // The remarks shown for the events are fixed here, before an arena is loaded, so that
        // tests can compare them with Remark().
        WriteAsset("Setting/SpecialEventSetting.yaml", R"(
$type: SpecialEventSetting
msgDatas: [[OnJump, Jump], [OnImpact, Impact], [OnFallingLongTime, Fall]]
)");
    }

    static void RunFrom(Game::HexCoordinates tile) {
        Put(Hero(), tile);
        Hero().moveFactor = 1;
    }

    /// Degrees to the right by which the player turns in half a second with the pointer held there.
    float TurnWhileHolding(Vector2 point) {
        const float before = Hero().GetTransform().Euler().y;
        Player::Press(point);
        Play(0.5s);
        Player::Release(point);
        Play(0.1s);
        // Brings the difference into -180 to 180 degrees: from 350 to 80 is -270, which becomes a
        // right turn of 90.
        return std::remainder(Hero().GetTransform().Euler().y - before, 360.0F);
    }

    static std::string Remark() { return Window().textAnimTemplate->GetText(); }
};

TEST_F(MovementTest, RunsStraightAcrossSeamsWithoutLosingTheGround) {
    Rehearse(0, "size: 4");
    RunFrom({-2, 0});
    const Vector3 start = Hero().GetTransform().Position();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_TRUE(Hero().OnGround());
        // On the ground the vertical speed rests at a small downward value instead of 0 and must
        // not build up. A seam taken for a gap would let it grow for a frame.
        ASSERT_EQ(Hero().GetGravity(), -0.1F);
    }
    // 120 frames are 2 seconds, at 2 units a second.
    EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), start + Vector3(4, 0, 0), 0.01F));
    EXPECT_EQ(AnimationOf(Hero()), "Run");
    Hero().moveFactor = 0;
    Step(2);
    EXPECT_EQ(AnimationOf(Hero()), "Idle");
}

TEST_F(MovementTest, JumpsOnceOnTheFourthFrameOverAnEdge) {
    Rehearse(0, "size: 3");
    RunFrom({2, 0});
    Step();
    ASSERT_TRUE(PlayUntil([] { return !Hero().OnGround(); }));
    // Three more frames in the air still only fall, and the jump comes with the next one. Crossing
    // a narrow gap therefore does not set it off.
    Step(3);
    EXPECT_LT(Hero().GetGravity(), -0.5);
    Step();
    // The jump sets the speed to 6, and the same frame already takes off its share of gravity.
    EXPECT_NEAR(Hero().GetGravity(), 6 - 9.8 / 60, 1e-4);
    EXPECT_EQ(Remark(), "Jump");
    EXPECT_EQ(AnimationOf(Hero()), "Jump");

    Play(1.9s);
    // One jump explains the whole curve: 6 - 9.8 * 1.917 is about -12.8. A second jump would have
    // started again from 6.
    EXPECT_NEAR(Hero().GetGravity(), 6 - 9.8 * (1.9 + 1.0 / 60), 0.01);
    EXPECT_EQ(AnimationOf(Hero()), "Fall");
    EXPECT_EQ(Remark(), "Jump");
    // The remark for a long fall comes between 1.9 and 2.1 seconds after the jump.
    Play(0.2s);
    EXPECT_EQ(Remark(), "Fall");
}

TEST_F(MovementTest, JumpClearsAHoleAndLandingCancelsTheFallingRemark) {
    Rehearse(0, "size: 5");
    DestroyNow(TopTile({-1, 0})->Owner());
    RunFrom({-2, 0});
    const float floor = Hero().GetTransform().Position().y;
    Play(2.8s);
    EXPECT_TRUE(Hero().OnGround());
    EXPECT_NEAR(Hero().GetTransform().Position().y, floor, 0.01);
    // Landing comes before the falling remark is due, so the one from the jump remains.
    EXPECT_EQ(Remark(), "Jump");
}

TEST_F(MovementTest, RunningIntoARivalKnocksBackWithAPuff) {
    Rehearse(1, "size: 4");
    Put(Rival(), {1, 0});
    RunFrom({0, 0});
    ASSERT_TRUE(PlayUntil([] { return Hero().movementState == MovementState::Impact; }, 1s));
    const Vector3 contact = Hero().GetTransform().Position();
    const Ref<SceneObject> puff = FindObject("Puff(Clone)");
    ASSERT_TRUE(puff);
    EXPECT_LT(Distance(puff->GetTransform().Position(), contact), 1);
    EXPECT_EQ(Remark(), "Impact");
    EXPECT_FALSE(Hero().IsMoving());

    ASSERT_TRUE(PlayUntil([] { return Hero().IsMoving(); }, 1s));
    // The knock-back carries the hero impactForce units against its running direction, which is
    // along x.
    EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), contact - Vector3(Hero().impactForce, 0, 0), 0.1F));
    // Stopping keeps the hero from running into the rival again and raising a second puff.
    Hero().moveFactor = 0;
    Play(0.5s);
    // The reference turns false once the puff has been destroyed.
    EXPECT_FALSE(puff);
}

TEST_F(MovementTest, KnockBackOverAnEdgeBlocksTheJump) {
    Rehearse(0, "size: 3");
    Put(Hero(), {2, 0});
    Hero().PushBack({3, 0, 0}, 1);
    // Falling speeds are negative and only a jump makes them positive. The 1.5 seconds outlast the
    // push of 1 second, so the jump stays blocked after the push is over.
    EXPECT_FALSE(PlayUntil([] { return Hero().GetGravity() > 0; }, 1.5s));
    EXPECT_FALSE(Hero().OnGround());
}

TEST_F(MovementTest, KnockBackOfNoTimeGoesNowhere) {
    Rehearse(0, "size: 2");
    const Vector3 start = Hero().GetTransform().Position();
    // 1e-45 is the smallest positive float. Dividing a distance by it overflows to infinity just
    // as dividing by 0 does, which would throw the hero out of the arena.
    for (const float time : {0.0F, 1e-45F}) {
        Hero().PushBack({1, 0, 0}, time);
        Step(2);
        EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), start));
        EXPECT_EQ(Hero().movementState, MovementState::Move);
    }
}

TEST_F(MovementTest, StickTurnsAsFastAsItIsPushedSideways) {
    Rehearse(0, "size: 2");
    const UiRect& track = *Window().joystick->background;
    const Vector2 middle = track.ScreenPosition({});
    EXPECT_NEAR(TurnWhileHolding({1200, 400}), 90, 0.1) << "pressed in the very frame after the stick appeared";
    // A quarter of the track's width is half the way from its middle to its edge, so the hero
    // turns at half rate: 45 degrees in half a second.
    EXPECT_NEAR(TurnWhileHolding(middle - Vector2(track.Size().x / 4, 0)), -45, 0.1);
    EXPECT_NEAR(TurnWhileHolding(middle - Vector2(0, 30)), 0, 0.1);
}

TEST_F(MovementTest, FingerHeldThroughTheCountDownSteersFromTheStart) {
    LoadArena(0, "size: 2");
    Hero().moveFactor = 0;
    const float before = Hero().GetTransform().Euler().y;
    // The finger goes down before the round starts and is not lifted, so no new press arrives
    // after the count-down.
    Player::Press({100, 300}, 0);
    PlayToStart();
    Play(0.5s);
    // One frame of turning is 180 / 60 = 3 degrees, so the tolerance allows for a start that is
    // one frame off.
    EXPECT_NEAR(std::remainder(Hero().GetTransform().Euler().y - before, 360.0F), -90, 4);
}

TEST_F(MovementTest, PointClickTurnsTowardThePressedHalf) {
    LoadArena(0, "size: 2");
    PlayerController::Ins->mode = PlayerController::Mode::PointClick;
    Hero().moveFactor = 0;
    PlayToStart();
    EXPECT_FALSE(Window().joystick->IsActive());
    // Pixel 640 still belongs to the left half, and 641 is the first on the right.
    EXPECT_NEAR(TurnWhileHolding({641, 300}), 90, 0.1);
    EXPECT_NEAR(TurnWhileHolding({640, 300}), -90, 0.1);

    PlayerController::Ins->SetTimeScale(0.5F);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.01F);
    // At half speed, half a second of play is a quarter of a second in the game: 180 * 0.25 = 45
    // degrees.
    EXPECT_NEAR(TurnWhileHolding({1000, 300}), 45, 0.1);
}

TEST_F(MovementTest, InputOutsideItsOwnFrameSteersAlongTheWorldAxes) {
    LoadArena(0, "size: 2");
    PlayerController::Ins->mode = PlayerController::Mode::PointClick;
    Hero().TransformDirection = false;
    Hero().moveFactor = 0;
    PlayToStart();
    for (const auto& [point, heading] :
         {std::pair(Vector2(1000, 300), Vector3::Right()), {{200, 300}, -Vector3::Right()}}) {
        Player::Press(point);
        // A half turn takes 1 second, so the remaining 0.2 seconds would show a hero that keeps
        // turning past its heading.
        Play(1.2s);
        EXPECT_TRUE(IsNear(Hero().GetTransform().Forward(), heading, 0.01F)) << "it settles instead of circling";
        Player::Release(point);
        Play(0.1s);
    }
}

TEST_F(MovementTest, StandingUpHoldsItInPlace) {
    Rehearse(0, "size: 3");
    RunFrom({0, 0});
    // moveFactor stays at 1, so it is the state alone that holds the hero.
    Hero().movementState = MovementState::StandUp;
    const Vector3 start = Hero().GetTransform().Position();
    Play(1s);
    EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), start));
    EXPECT_TRUE(Hero().OnGround());
    EXPECT_FALSE(Hero().IsMoving());
    EXPECT_EQ(AnimationOf(Hero()), "Idle");

    Hero().movementState = MovementState::Move;
    Play(0.5s);
    EXPECT_NEAR(Distance(Hero().GetTransform().Position(), start), 1, 0.05);
}

TEST_F(MovementTest, SkinsAreSmallAndShareOneMaterial) {
    LoadArena(19, "size: 4");
    for (const Ref<SceneObject>& character : Round().characters) {
        EXPECT_EQ(character->GetComponentInChildren<Animator>()->GetTransform().LocalScale(), Vector3::One() * 0.175F);
        for (const Ref<MeshRenderer>& part : character->GetComponentsInChildren<MeshRenderer>()) {
            EXPECT_EQ(part->SharedMaterial()->Name(), "Toy");
        }
    }
}

TEST_F(MovementTest, RunningOverTouchedTilesAllocatesNothing) {
    WriteAsset("Sturdy.yaml", "object: {template: HexJump/Tile, components: [Cell: {delay: 100}]}");
    Rehearse(1, "size: 3, cellTemplate: Sturdy");
    RunFrom({0, 0});
    Player::Press({1200, 400});
    // Running at 2 units a second while turning 180 degrees a second closes a circle every 2
    // seconds. The warm-up covers more than two laps, so the lap counted below meets only tiles
    // that were touched before.
    Play(4.5s);
    // Counting starts with the construction of this object, so it has to come after the warm-up.
    const AllocationCounter allocations;
    Play(2s);
    EXPECT_EQ(allocations.Count(), 0U);
}

using RigidBodyMovementTest = EngineTest;

TEST_F(RigidBodyMovementTest, WalksJumpsOffTheEdgeAndRecoversFromAnImpact) {
    LoadSceneText(R"(
objects:
  - components: [BoxCollider: {size: [6, 1, 6], center: [0, -0.5, 0]}]
  - name: Walker
    layer: Character
    components: [CapsuleCollider: {center: [0, 1, 0], friction: 0}, RigidBody, RigidBodyMovement]
)");
    const Ref<Game::RigidBodyMovement> walker = Find<Game::RigidBodyMovement>("Walker");
    RigidBody& body = *Find<RigidBody>("Walker");
    // The vertical part is ignored: the walker covers 2 units along x in a second and stays on the
    // floor.
    walker->Direction = {1, 5, 0};
    Play(1s);
    EXPECT_TRUE(IsNear(walker->GetTransform().Position(), {2, 0, 0}, 0.1F));
    EXPECT_NEAR(walker->GetTransform().Euler().y, 90, 1);
    EXPECT_TRUE(walker->OnGround());

    // The floor is 6 wide around the origin, so its edge is at x = 3, about half a second further
    // on.
    ASSERT_TRUE(PlayUntil([&] { return walker->GetGravity() > 5; }, 2s));
    walker->movementState = MovementState::Impact;
    Play(0.3s);
    EXPECT_FALSE(body.lockRotation);
    // The jump starts at 6 and loses 9.8 a second, so it peaks after about 0.6 seconds. The 0.7
    // seconds played since take-off include that slow moment, which ends the impact state and
    // locks the rotation again.
    Play(0.4s);
    EXPECT_EQ(walker->movementState, MovementState::Move) << "it is slow at the top of its jump";
    EXPECT_TRUE(body.lockRotation);
    EXPECT_LT(walker->GetGravity(), 0) << "it jumps only once";
}

}  // namespace
}  // namespace Testing
