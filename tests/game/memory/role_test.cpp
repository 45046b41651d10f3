/*
 * Tests how the player and the rivals move, collide and decide. Most tests begin with StartDuel,
 * which loads the scene with one rival and sets both roles at known places, so that distances and
 * headings can be foretold. They then press keys, or leave the rival to itself, and read
 * positions, animation states, events or log lines.
 */
#include "game/memory/memory_test.h"
#include "platform/animation/camera_rig.h"
#include "support/player.h"

namespace Games::MemoryChallenge {
namespace {

using namespace Engine;
using Testing::Player::KeyDown;
using Testing::Player::KeyUp;

/// Notes the name of every object that its own object begins to touch.
class ContactTally : public Behaviour {
public:
    void OnContactEnter(const Contact& contact) override { touched.push_back(contact.collider->Owner().Name()); }

    std::vector<std::string> touched;
};

class MemoryRoleTest : public MemoryTest {
protected:
    void StartDuel(const std::string& rival = kSureRival, std::uint64_t seed = 1) {
        // The settings are read when the scene starts, so the rival is written first; the places
        // are set last because loading puts the roles elsewhere.
        SetRivals(rival);
        Start(seed);
        Put(Hero(), {0, 0, -8}, 0);
        Put(Rival(), {8, 0, 8}, 0);
        Step(2);
    }
    // Works while the rival is in play. Roles() drops those who have gone out, and at() would then
    // throw.
    static AIController& Rival() { return *Game().Roles().at(1).As<AIController>(); }

    static void Put(RoleController& role, Vector3 position, float heading) {
        role.GetTransform().SetPosition(position);
        role.GetTransform().SetEuler({0, heading, 0});
    }
};

TEST_F(MemoryRoleTest, KeysWalkTurnAndAnimateThePlayer) {
    StartDuel();
    EXPECT_EQ(FindComponent<CameraRig>()->Live(), Hero().GetComponentInChildren<VirtualCamera>());
    KeyDown(Key::W);
    Play(0.5s);
    EXPECT_NEAR(PositionOf(Hero()).z, -8 + Hero().speed / 2, 0.01);
    EXPECT_EQ(Hero().animator->StateName(), "Move");

    KeyUp(Key::W);
    KeyDown(Key::D);
    Play(0.25s);
    // D is still held, so the two keys cancel out. The heading keeps the quarter second of turning
    // that D did alone.
    KeyDown(Key::A);
    Play(0.25s);
    EXPECT_NEAR(Hero().GetTransform().Euler().y, Hero().turnSpeed / 4, 0.01);
    EXPECT_EQ(Hero().CurStatus, RoleStatus::Move);

    KeyUp(Key::A);
    KeyUp(Key::D);
    Step(2);
    EXPECT_EQ(Hero().animator->StateName(), "Idle");
}

TEST_F(MemoryRoleTest, StandingStillIsNotedAndNobodyMovesAtARoundsEnd) {
    StartDuel();
    PlayTo(RoundStatus::ShowTarget);
    // The note is due after about three seconds of standing: not yet at 2.9, and once by 3.2.
    Play(2.9s);
    EXPECT_EQ(TimesLogged("Unshakable"), 0);
    Play(0.3s);
    EXPECT_EQ(TimesLogged("Unshakable"), 1);

    PlayTo(RoundStatus::RoundEnd);
    KeyDown(Key::D);
    Play(0.3s);
    // Put gave the hero heading 0, so any turn by the held key would show here.
    EXPECT_EQ(Hero().GetTransform().Rotation(), Quaternion());
}

TEST_F(MemoryRoleTest, ContactPushesBothRolesApart) {
    StartDuel();
    int bumps = 0;
    Hero().onBang.Add([&] { ++bumps; });
    Put(Rival(), {0, 0, -5}, 0);
    KeyDown(Key::W);
    ASSERT_TRUE(PlayUntil([&] { return bumps == 1; }, 1s));
    // Let go before measuring, or walking would work against the push.
    KeyUp(Key::W);
    const float met = PositionOf(Hero()).z;
    Play(1.5s);
    EXPECT_LT(PositionOf(Hero()).z, met - 0.7F);
    EXPECT_GT(PositionOf(Rival()).z, -5 + 0.7F);
    // Being pushed apart must not raise a second event for the same contact.
    EXPECT_EQ(bumps, 1);
}

TEST_F(MemoryRoleTest, ThePlayerSaysBangOnEveryContactButBumpsOnlyIntoRoles) {
    struct Case {
        Vector3 hero;
        float heading;
        Vector3 rival;
        Duration walk;
        std::string reaches;  ///< The start of the name of an object that the player touches.
    };
    const Case cases[] = {
        {{0, 0, -8}, 0, {8, 0, 8}, 0s, "Board"},
        {{14, 0, 14}, 30, {-8, 0, -8}, 3s, "Rail"},
        {{0, 0, -8}, 0, {0, 0, -5}, 1s, "Rival"},
    };
    for (const Case& each : cases) {
        SetRivals(kSureRival);
        // StartDuel would not do here, since it steps two frames. The tally has to be in place
        // before the first contacts, or it would hold fewer names than there are log lines.
        Start();
        const int bangsBefore = TimesLogged("Bang");
        const Ref<ContactTally> tally = Hero().Owner().AddComponent<ContactTally>();
        int bumps = 0;
        Hero().onBang.Add([&] { ++bumps; });
        Put(Hero(), each.hero, each.heading);
        Put(Rival(), each.rival, 0);
        KeyDown(Key::W);
        Play(each.walk);
        KeyUp(Key::W);
        Play(0.5s);

        const std::vector<std::string>& touched = tally->touched;
        EXPECT_TRUE(std::ranges::any_of(touched, [&](const std::string& name) {
            return name.starts_with(each.reaches);
        })) << each.reaches;
        // One line for each touch, whatever was touched: boards and rails count here as well as
        // the rival.
        EXPECT_EQ(TimesLogged("Bang") - bangsBefore, std::ssize(touched)) << each.reaches;
        // The event, by contrast, is raised for touches of the rival alone.
        EXPECT_EQ(bumps, std::ranges::count(touched, Rival().Owner().Name())) << each.reaches;
        EXPECT_EQ(bumps > 0, each.reaches == "Rival") << each.reaches;
    }
}

TEST_F(MemoryRoleTest, TheRailKeepsARoleOnTheBoards) {
    StartDuel();
    Put(Hero(), {14, 0, 14}, 30);
    KeyDown(Key::W);
    Play(5s);
    // The hero starts 1.1 units short of this corner on both axes and walks for five seconds.
    // Ending within half a unit means that the rail stopped it and did not throw it back.
    EXPECT_LT(Distance(PositionOf(Hero()), {15.1F, 0, 15.1F}), 0.5);
}

TEST_F(MemoryRoleTest, ARivalTurnsOnlyBeyondTenDegreesAndStopsWithinThreeUnits) {
    StartDuel();
    Put(Rival(), {}, 0);
    // The rival stands at the origin with heading 0, so the angles are its own. In the last case
    // pitch and heading are 8 degrees each, which makes about 11.3 together: the full angle
    // decides whether to turn, and the heading decides to which side.
    const std::pair<Vector3, RoleCmd> cases[] = {{{0, 9, 0}, RoleCmd::None},
                                                 {{0, 11, 0}, RoleCmd::TurnRight},
                                                 {{0, -11, 0}, RoleCmd::TurnLeft},
                                                 {{8, -8, 0}, RoleCmd::TurnLeft}};
    for (const auto& [euler, cmd] : cases) {
        EXPECT_EQ(Rival().GetCmdFromDirection(Quaternion::FromEuler(euler) * Vector3::Forward()), cmd);
    }
    EXPECT_EQ(Rival().GetCmdFromMoveTarget({2.9F, 0, 0}), RoleCmd::None);
    // Height counts towards the distance: 2.9 across and 1 up make about 3.07, just beyond 3.
    EXPECT_EQ(Rival().GetCmdFromMoveTarget({2.9F, 1, 0}), RoleCmd::Forward);
}

TEST_F(MemoryRoleTest, OnlyAPatrollingRivalMovesDuringTheFlashes) {
    for (const std::string patrol : {"false", "true"}) {
        StartDuel(R"({"CorrectRate": 1.0, "ChooseAgainRate": 0.0, "Patrol": )" + patrol + "}");
        PlayTo(RoundStatus::ShowPlatform);
        const auto moved = [] { return Distance(PositionOf(Rival()), {8, 0, 8}) > 1; };
        // The flashes last three times showImageTime, so the wait ends shortly before the target
        // shows. For a rival that does not patrol, running out of time is the expected result.
        EXPECT_EQ(PlayUntil(moved, Duration(2.9 * Game().showImageTime)), patrol == "true");
    }
}

TEST_F(MemoryRoleTest, ASureRivalReachesAMatchingBoardFromAnyCornerFacingAway) {
    frameTime = 1.0 / 30;
    for (int seed = 0; seed < 24; ++seed) {
        StartDuel(kSureRival, seed);
        Game().baseImgTypeCount = 6;
        Game().readyTime = Game().showImageTime = 0;
        // Starts the game afresh, so that six images and no waiting hold from its first round.
        Game().Init();
        PlayTo(RoundStatus::ShowTarget);
        // The headings 45, 135, 225 and 315 take turns. At 21.2 units from the centre, 45 degrees
        // gives the corner {15, 0, 15}, and the same heading makes the rival look outwards.
        const float heading = 45 + 90 * static_cast<float>(seed);
        Put(Rival(), Quaternion::FromEuler({0, heading, 0}) * Vector3(0, 0, 21.2F), heading);
        // Kept because Rival() could not reach the role any more if it fell.
        const Ref<AIController> rival = Rival();
        PlayTo(RoundStatus::Ready);
        EXPECT_FALSE(rival->isFail) << seed;
    }
}

TEST_F(MemoryRoleTest, ARivalWithSecondThoughtsLeavesOnceForAnotherBoard) {
    StartDuel(R"({"Patrol": false, "CorrectRate": 1.0, "ChooseAgainRate": 1.5})");
    Game().chooseTime = 20;
    // Keeps the hero in a far corner, where it is less likely to bump the rival and cause an extra
    // stop.
    Put(Hero(), {-15, 0, -15}, 0);
    PlayTo(RoundStatus::ShowTarget);
    int stops = 0;
    for (bool walking = true; Game().Status() == RoundStatus::ShowTarget;) {
        const Vector3 before = PositionOf(Rival());
        Step();
        // exchange stores the new state and returns the former one, so a stop is counted in the
        // frame in which the movement drops to 0.05 units or less. The state starts as walking, so
        // standing still in the first frame would count too.
        const bool wasWalking = std::exchange(walking, Distance(before, PositionOf(Rival())) > 0.05F);
        stops += wasWalking && !walking;
    }
    EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace Games::MemoryChallenge
