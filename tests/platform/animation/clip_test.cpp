/*
 * Plays clips on a small puppet, first through ClipPlayer and then through an Animator graph, and
 * compares the pose with values that can be worked out by hand. Tracks act on top of the arm's
 * placement in the scene, so expected values include its x of 1, its turn of 90 and its scale of
 * 2. Clips and graphs are written as asset files before the scene that names them is loaded, and
 * Play or Step then moves time on.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/resources.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// Records the words that clip events pass to it and has members for property tracks to change.
// Tracks and events find these by the names given in Describe, such as Puppet.paint.
struct Puppet : Behaviour {
    void Say(const std::string& word) { said.push_back(word); }
    // Called from a clip event, this destroys the very player that raised the event.
    void Vanish() { DestroyNow(Owner()); }

    static void Describe(Core::TypeBuilder<Puppet>& type) {
        type.Name("Tests.Puppet").Base<Behaviour>();
        type.Field("paint", &Puppet::paint).Field("count", &Puppet::count);
        type.Method("Say", &Puppet::Say, {"word"}).Method("Vanish", &Puppet::Vanish);
    }

    Color paint = Color::White();
    int count = 0;
    std::vector<std::string> said;
};
REGISTER_TYPE(Puppet);

class ClipTest : public EngineTest {
protected:
    // 1/16 has an exact binary form, so times such as 0.25 and 0.5 s fall on a frame without
    // rounding.
    ClipTest() { frameTime = 1.0 / 16; }

    // The player text becomes one more item of the component list, so it has to be valid YAML
    // inside square brackets.
    void LoadPuppet(const std::string& player) {
        LoadSceneText("objects:\n  - name: Puppet\n    components: [Puppet, " + player + R"(]
    children:
      - {name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}
      - {name: Lamp}
)");
        puppet = Find<Puppet>("Puppet");
        arm = Find<Transform>("Arm");
    }

    Ref<ClipPlayer> PlayClip(const std::string& fields) {
        WriteAsset("Wave.yaml", "$type: Clip\n" + fields);
        LoadPuppet("{ClipPlayer: {clip: Wave}}");
        return puppet->GetComponent<ClipPlayer>();
    }

    Ref<Puppet> puppet;
    Ref<Transform> arm;
};

TEST_F(ClipTest, TracksActOnTopOfThePlacementAndOnDescribedMembers) {
    const Ref<ClipPlayer> player = PlayClip(R"(
tracks:
  - {path: Arm, ease: Linear, move: {0: 0, 1: [0, 4, 0]}, turn: {0: 0, 1: [0, 400, 0]}, scale: {0: 1, 1: 3}}
  - {ease: InQuad, property: Puppet.paint, keys: {0: "#000000", 1: "#ff000000"}}
  - {ease: Linear, property: Puppet.count, keys: {0: 0, 1: 10}}
  - {path: Lamp, property: active, keys: {0: true, 0.6: false}}
  - {path: Tail, move: {0: 1}}
)");
    // Halfway, y is 2, the turn 90 + 200 = 290 and the scale 2 * 2 = 4. InQuad gives 0.5 * 0.5 =
    // 0.25, so red rises to 0.25 while alpha falls from 1 to 0.75. Tail matches no object, and the
    // other tracks play on.
    Play(0.5s);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 2, 0}));
    EXPECT_TRUE(IsNear(arm->LocalEuler(), {0, 290, 0}));
    EXPECT_TRUE(IsNear(arm->LocalScale(), {4, 4, 4}));
    EXPECT_EQ(puppet->paint, Color(0.25F, 0, 0, 0.75F));
    EXPECT_EQ(puppet->count, 5);
    EXPECT_TRUE(FindObject("Lamp"));

    Play(1s);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(FindObject("Lamp"));
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 4, 0}));

    puppet->Owner().SetActive(false);
    puppet->Owner().SetActive(true);
    Play(0.25s);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1, 0})) << "Activating replays it from the same rest";
}

TEST_F(ClipTest, EventsFireOncePerPassAndAtBothEnds) {
    const Ref<ClipPlayer> player = PlayClip(R"(
length: 0.5
events: [{time: 0, call: Say, text: a}, {time: 0.25, call: Say, text: b}, {time: 0.5, call: Say, text: c}]
)");
    // Four times the length is played, yet each word comes once, even c, which lies on the very
    // end.
    Play(2s);
    EXPECT_THAT(puppet->said, ElementsAre("a", "b", "c"));

    puppet->said.clear();
    player->clip->loop = true;
    player->clip->events.pop_back();
    player->Play();
    // a is due at 0, 0.5 and 1, and b at 0.25 and 0.75. The b due at 1.25 is not yet expected when
    // play stops at that moment.
    Play(1.25s);
    EXPECT_THAT(puppet->said, ElementsAre("a", "b", "a", "b", "a"));
}

TEST_F(ClipTest, AnEventMayDestroyThePlayer) {
    // Both events fall due together and Vanish comes first, so the player must not go on to Say or
    // to the arm once its object is gone.
    PlayClip("tracks: [{path: Arm, move: {0: 0, 1: 1}}]\nevents: [{time: 0.1, call: Vanish}, {time: 0.1, call: Say}]");
    Play(1s);
    EXPECT_FALSE(puppet);
}

TEST_F(ClipTest, StatesSetSpeedTimeAndWeight) {
    WriteAsset("Up.yaml", "$type: Clip\ntracks: [{path: Arm, ease: Linear, move: {0: 0, 8: [0, 8, 0]}}]");
    WriteAsset("Out.yaml", "$type: Clip\nlength: 8\ntracks: [{path: Arm, move: {0: [0, 0, 4]}}]");
    LoadPuppet("{ClipPlayer: {clip: Up, clips: [Out], realTime: true}}");
    const Ref<ClipPlayer> player = puppet->GetComponent<ClipPlayer>();
    Time::SetScale(0);
    // Starting at 2 with speed 2, one real second brings the clip to 4, and Up rises by 1 each
    // second. The time scale of 0 does not matter because of realTime.
    player->DefaultState().time = 2;
    player->DefaultState().speed = 2;
    Play(1s);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 4, 0}));

    player->State("Out").enabled = true;
    // Weights are shares of their sum: Up has 1 of 4 and gives y = 4 / 4 = 1, while Out has 3 of 4
    // and gives z = 4 * 3 / 4 = 3.
    player->State("Out").weight = 3;
    // Applies the new weights at once, without moving time on.
    player->ShowPose();
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1, 3}));
    EXPECT_THROW(player->PlayClip("Down"), Core::KeyNotFoundError);
}

TEST_F(ClipTest, AnUnknownMemberIsReportedOnceAndTheRestPlays) {
    PlayClip("tracks: [{property: Puppet.shine, keys: {0: 1}}, {path: Arm, move: {1: 1}}]");
    // Many frames pass, but the wrong name is logged once. A key of 1 counts for all three axes,
    // so the arm goes from (1, 0, 0) to (2, 1, 1).
    Play(1s);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Puppet.shine")));
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {2, 1, 1}));
}

class AnimatorTest : public ClipTest {
protected:
    // Idle has no clip and so shows the rest pose. Run holds z at 8, which makes z a direct
    // reading of its weight in a fade. Jump has speed 2, so its 2 s clip takes 1 s.
    AnimatorTest() {
        WriteAsset("Graph.yaml", R"(
$type: AnimatorGraph
parameters: {Running: Bool, Rise: Float, Mood: Int, Hop: Trigger}
anyState:
  - {to: Jump, when: [Hop], fade: 0}
  - {to: Spin, when: [Mood == 2], fade: 0}
states:
  - name: Idle
    transitions: [{to: Run, when: [Running], fade: 1}]
  - name: Run
    clip: {loop: true, length: 1, tracks: [{path: Arm, move: {0: [0, 0, 8]}}, {property: Puppet.count, keys: {0: 0, 1: 9}}]}
    transitions: [{to: Idle, when: [not Running], fade: 0.5}]
  - name: Jump
    speed: 2
    clip: {tracks: [{path: Arm, ease: Linear, move: {0: 0, 2: [0, 4, 0]}}]}
    transitions: [{to: Idle, after: 1, when: [Rise <= 0.1], fade: 0}]
  - name: Spin
    clip: {tracks: [{path: Arm, ease: Linear, turn: {0: 0, 1: [0, 340, 0]}}]}
)");
        LoadPuppet("{Animator: {graph: Graph}}");
        animator = puppet->GetComponent<Animator>();
        Step(2);
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, CrossFadesEvenlyAndCanBeInterrupted) {
    animator->SetBool("Running", true);
    Play(0.5s);
    EXPECT_EQ(animator->StateName(), "Run");
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 0, 4}));
    animator->SetBool("Running", false);
    Play(0.25s);
    // The fade back starts from the 4 already reached, not from Run's full 8, so half of its 0.5 s
    // leaves 2.
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 0, 2}));
    Play(0.25s);
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndAnExitWaitsForTheClipAndItsCondition) {
    animator->Fire("Hop");
    Play(0.5s);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 2, 0}));
    animator->Fire("Hop");
    animator->SetFloat("Rise", 1);
    // 0.25 s at speed 2 is clip time 0.5, so y is 1. Without the restart it would be 3.
    Play(0.25s);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1, 0})) << "A trigger restarts its state";
    // The clip is long over, but Rise is 1 and the exit also asks for 0.1 or less.
    Play(3s);
    EXPECT_EQ(animator->StateName(), "Jump");
    animator->SetFloat("Rise", 0.1F);
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->Fire("Hop");
    // Exactly one run of the clip. The exit is taken on the frame after it.
    Play(1s);
    EXPECT_EQ(animator->StateName(), "Jump");
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ALastingConditionDoesNotRestartItsStateAndTurnsFadeTheShortWay) {
    animator->SetInt("Mood", 2);
    // The turn ends at 90 + 340 = 430, which is the same as 70, and stays there: Mood still being
    // 2 does not start Spin again.
    Play(2s);
    EXPECT_TRUE(IsNear(arm->LocalEuler(), {0, 70, 0}));
    // Mood is cleared first, as the rule for any state would otherwise still ask for Spin.
    animator->SetInt("Mood", 0);
    animator->Play("Idle", 1);
    // Halfway from 70 to the rest at 90 is 80. The long way round would give 260.
    Play(0.5s);
    EXPECT_TRUE(IsNear(arm->LocalEuler(), {0, 80, 0}));
    animator->SetGraph(nullptr);
    EXPECT_TRUE(IsNear(arm->LocalEuler(), {0, 90, 0}));
}

TEST_F(AnimatorTest, PlayingAndChangingStateAllocateNothing) {
    // Counts from here on, which leaves out the fixture's setup. The frames below take in fades
    // both ways and a jump.
    const AllocationCounter allocations;
    for (int frame = 0; frame < 100; ++frame) {
        animator->SetBool("Running", frame % 40 < 30);
        if (frame == 50) animator->Fire("Hop");
        Step();
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    animator->SetBool("Runing", true);
    animator->SetBool("Runing", true);
    EXPECT_EQ(log.Messages(Core::LogLevel::Warning).size(), 1U);
    EXPECT_THROW(animator->Play("Fly"), Core::KeyNotFoundError);

    const std::pair<std::string, std::string> cases[] = {{"{to: B}", "unknown state \"B\""},
                                                         {"{to: A, when: [Y]}", "names no parameter"},
                                                         {"{to: A, when: [X = 1]}", "unknown comparison"},
                                                         {"{to: A, when: [X > one]}", "number"}};
    for (const auto& [transition, message] : cases) {
        // The same path is rewritten for each case, which works because a failed load is not
        // remembered.
        WriteAsset("Bad.yaml",
                   "$type: AnimatorGraph\nparameters: {X: Int}\nstates: [{name: A}]\nanyState: [" + transition + "]");
        EXPECT_THAT([] { Resources::Load("Bad"); }, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
