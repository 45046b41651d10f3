/*
 * Drops a ball through a trigger volume onto a floor and checks which events its listener raises,
 * in 3D and in 2D, then checks the path of an orbiting object. The listener tests load a scene,
 * hook the six events up to one shared list of lines, and compare that list after a fall and a
 * lift. They then clear the listener and repeat the fall, which must leave the list empty.
 */
#include "foundation/physical/collider_listener.h"
#include "foundation/physical/revolution.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Tarn::Physical {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Testing::IsNear;

class RelayTest : public Testing::EngineTest {
protected:
    /// A ball above a trigger volume above a floor, from the components of the 3D world or the 2D one.
    void Load(const std::string& suffix) {
        const std::string box = "BoxCollider" + suffix;
        // Of the three objects the ball alone has a body, so the floor and the zone stay where
        // they are placed.
        LoadSceneText("objects: [{name: Floor, components: [" + box + "]}, " +
                      "{name: Zone, position: [0, 3, 0], components: [{" + box + ": {trigger: true}}]}, " +
                      "{name: Ball, position: [0, 5, 0], components: [" + box + ", RigidBody" + suffix +
                      ", ColliderListener" + suffix + "]}]");
    }

    /// Notes each raising, and a run of equal ones once.
    template <class Argument>
    void Listen(Core::Event<Argument>& event, const std::string& what) {
        event.Add([this, what](Argument argument) {
            std::string line = what + " ";
            // One instance of this template serves arguments that carry a collider member and
            // those that name their owner themselves. The branch that does not fit the type is
            // discarded, so it need not compile for it.
            if constexpr (requires { argument.collider; }) {
                line += argument.collider->Owner().Name();
            } else {
                line += argument.Owner().Name();
            }
            // The stay events repeat for as long as the ball touches something, so without this
            // check the list would depend on the number of frames.
            if (heard.empty() || heard.back() != line) heard.push_back(line);
        });
    }

    // The ball gets 1.5 s to fall and settle, and is then put back at its starting height, which
    // ends the contact. The last 0.1 s lets the exit event arrive but is too short for the ball to
    // fall into the zone again.
    void DropAndLift() {
        Play(1.5s);
        FindObject("Ball")->GetTransform().SetPosition({0, 5, 0});
        Play(0.1s);
    }

    // The clearing call is passed in because the two listeners spell its name differently, Clear
    // and Claer.
    template <class Clear>
    void ExpectAllSixUntil(Clear clear) {
        DropAndLift();
        EXPECT_THAT(heard, testing::ElementsAre("enter Zone", "inside Zone", "leave Zone", "land Floor", "rest Floor",
                                                "lift Floor"));
        // Lines from the first fall must go before the second, or the final check would find them.
        heard.clear();
        clear();
        DropAndLift();
        EXPECT_THAT(heard, testing::IsEmpty());
    }

    std::vector<std::string> heard;
};

TEST_F(RelayTest, FallingBodyDrivesEveryEventUntilCleared) {
    Load("");
    ColliderListener& listener = *Find<ColliderListener>("Ball");
    Listen(listener.onOverlapEnter, "enter");
    Listen(listener.onOverlapStay, "inside");
    Listen(listener.onOverlapExit, "leave");
    Listen(listener.onContactEnter, "land");
    Listen(listener.onContactStay, "rest");
    Listen(listener.onContactExit, "lift");
    ExpectAllSixUntil([&] { listener.Clear(); });
}

TEST_F(RelayTest, FallingBodyDrivesEveryEventIn2D) {
    Load("2D");
    ColliderListener2D& listener = *Find<ColliderListener2D>("Ball");
    Listen(listener.onOverlapEnter2D, "enter");
    Listen(listener.onOverlapStay2D, "inside");
    Listen(listener.onOverlapExit2D, "leave");
    Listen(listener.onContactEnter2D, "land");
    Listen(listener.onContactStay2D, "rest");
    Listen(listener.onContactExit2D, "lift");
    ExpectAllSixUntil([&] { listener.Claer(); });
}

using RevolutionTest = Testing::EngineTest;

TEST_F(RevolutionTest, OrbitsAMovingTargetAtTheDistanceItWasCreatedAt) {
    LoadSceneText(R"(
objects:
  - {name: Sun, id: sun, position: [10, 0, 0]}
  - name: Moon
    position: [10, 3, 0]
    components:
      - Revolution: {RevolutionTarget: $sun, RevolutionSelf: $self, RevolutionSpeed: 90, YDeviation: 1, ZRotateSpeed: 1}
)");
    const Transform& moon = *Find<Transform>("Moon");
    Play(1s);
    // After 1 s the angle is 90 degrees. The starting distance of 3 counts double upwards and once
    // in depth, so the offset from the sun is (0, 6 + 1, 3), the 1 being YDeviation.
    EXPECT_TRUE(IsNear(moon.Position(), {10, 7, 3}));
    Play(5s);
    // Six seconds make 540 degrees, half a turn past a full one, so the offset is (-6, 1, 0).
    EXPECT_TRUE(IsNear(moon.Position(), {4, 1, 0}));

    // With time standing still the angle stays as it is, yet the moon must still follow the sun to
    // the origin, with the same offset.
    Time::SetScale(0);
    Find<Transform>("Sun")->SetPosition({});
    Play(1s);
    EXPECT_TRUE(IsNear(moon.Position(), {-6, 1, 0}));

    Time::SetScale(1);
    // Once its target is destroyed the moon stays where it was, although time runs again.
    DestroyNow(FindObject("Sun"));
    Play(1s);
    EXPECT_TRUE(IsNear(moon.Position(), {-6, 1, 0}));
}

}  // namespace
}  // namespace Tarn::Physical
