/*
 * Moves, scales and colours objects with tweens and checks the values at chosen moments. Calls
 * such as MoveTo start a tween and return a handle, which turns false once the tween is over.
 * Frames last 1/20 s, and times in the tests count from the moment a tween is made. A
 * TweenSequence strings several steps into one tween, and TweenPlayer does the same work from a
 * scene file.
 */
#include "platform/animation/tween_player.h"
#include "platform/animation/tweens.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Engine {
namespace {

using namespace Testing;

struct Swatch : Component {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Color color = Color::Blue();
};

class TweenTest : public EngineTest {
protected:
    TweenTest() { frameTime = 1.0 / 20; }

    // Linear, so the height can be read off the elapsed time.
    Tween Rise(float height, float seconds) {
        return Tweens::MoveToLocalHeight(box, height, seconds).WithEase(Ease::Linear);
    }
    float Height() const { return box->LocalPosition().y; }

    Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tweens::MoveTo(box, {0, 0.7F, 0}, 1).Delay(0.25F).OnDone(count);
    Play(0.2s);
    // Moved during the delay: the tween must start from x = 4, not from the 0 it had when the
    // tween was made.
    box->SetPosition({4, 0.7F, 0});
    Play(0.55s);
    // 0.75 s in all is halfway through the 1 s move. The default ease has covered three quarters
    // by then, so x = 4 - 3 = 1.
    EXPECT_TRUE(IsNear(box->Position(), {1, 0.7F, 0}));
    // 1.2 of the 1.25 s are now over, which leaves one frame to the end.
    Play(0.45s);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->Position(), Vector3(0, 0.7F, 0));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AFlashThatIsRewoundAndReplacedReturnsToTheFirstColour) {
    const Ref<Swatch> label = Spawn<Swatch>();
    const auto flash = [&] {
        // Rewinding comes before killing, as it gives back the colour the old tween started from.
        // Without it the second flash would begin at red and take red for its home.
        Tweens::RewindAll(label);
        Tweens::KillAll(label);
        return Tweens::ColorTo(label, Color::Red(), 0.2F).Loops(4, LoopStyle::BackAndForth).OnDone([&] {
            Tweens::RewindAll(label);
            ++calls;
        });
    };
    flash();
    Play(0.2s);
    EXPECT_NEAR(label->color.r, 1, 1e-4);
    const Tween second = flash();
    // Two of the four 0.2 s passes, out and back, bring red down to 0 again.
    Play(0.4s);
    EXPECT_NEAR(label->color.r, 0, 1e-4);
    Play(0.4s);
    EXPECT_EQ(label->color, Color::Blue());
    // The one call is from the second flash, as the first was killed before its end.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second);

    // A length of 0 is done within one step, and just alpha changes.
    Tweens::FadeTo(label, 0.25F, 0);
    Step();
    EXPECT_EQ(label->color, Color(0, 0, 1, 0.25F));
}

TEST_F(TweenTest, EndsWithItsTargetAndWithAnErrorInItsCallback) {
    const Tween doomed = Rise(1, 1).OnDone(count);
    // Finishes after 0.1 s and destroys the box, so the 1 s rise loses its target and ends without
    // its callback.
    Tweens::ScaleTo(box, {}, 0.1F).OnDone([this] { DestroyNow(box->Owner()); });
    const Tween failing =
        Tweens::Start(Spawn<Swatch>(), 0, nullptr).Keep().OnDone([] { throw Core::Exception("Oops"); });
    Play(2s);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(failing);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Oops")));
    EXPECT_THROW(Rise(1, 1), Core::NullReferenceError);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Rise(1, 1);
    Tweens::PunchScale(box, {0.5F, 0.5F, 0.5F}, 0.5F).InRealTime();
    // The punch is at its full 0.5 after one frame, below 0.7 two frames later, and back at
    // exactly 1 after 0.55 s. The rise follows scaled time and stays at 0.
    Step();
    EXPECT_TRUE(IsNear(box->LocalScale(), {1.5F, 1.5F, 1.5F}));
    Step(2);
    EXPECT_LT(box->LocalScale().x, 0.7F);
    Play(0.4s);
    EXPECT_EQ(box->LocalScale(), Vector3::One());
    EXPECT_EQ(Height(), 0);
}

TEST_F(TweenTest, AShakeSwingsBothWaysAlongItsAxisAndComesHome) {
    box->SetLocalPosition({1, 2, 3});
    // With diesDown off the swing keeps its width, so both 1.9 and 2.1 are reached.
    const Tween shake = Tweens::Shake(box, {0, -0.1F, 0}, 1, {.diesDown = false});
    float lowest = 2;
    float highest = 2;
    while (shake) {
        Step();
        lowest = std::min(lowest, Height());
        highest = std::max(highest, Height());
        ASSERT_TRUE(IsNear(box->LocalPosition(), {1, Height(), 3}, 0));
    }
    EXPECT_NEAR(lowest, 1.9F, 1e-3);
    EXPECT_NEAR(highest, 2.1F, 1e-3);
    EXPECT_EQ(Height(), 2);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryPassWithoutAllocating) {
    const auto goHome = [this] { box->SetLocalPosition({}), ++calls; };
    // A pass lasts 0.2 + 0.4 + 0.4 = 1 s. At 0.4 s the first rise is halfway to 4, and at 0.8 s
    // the second is halfway from 4 to 2.
    const Tween sequence =
        TweenSequence(box).Call(goHome).Wait(0.2F).Then(Rise(4, 0.4F)).Then(Rise(2, 0.4F)).Loops(Tween::kForever);
    Play(0.4s);
    EXPECT_NEAR(Height(), 2, 1e-4);
    Play(0.4s);
    EXPECT_NEAR(Height(), 3, 1e-4);

    const AllocationCounter allocations;
    // Ends at 3.3 s, 0.1 s into the first rise of the fourth pass, so the height is 1 and goHome
    // has run four times.
    Play(2.5s);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_NEAR(Height(), 1, 1e-4);
    EXPECT_EQ(calls, 4);

    // Puts the box back at once, while the call in the first step waits for the next frame.
    sequence.Restart();
    EXPECT_EQ(Height(), 0);
    Step();
    EXPECT_EQ(calls, 5);
}

TEST_F(TweenTest, AStepMayKillItsSequenceAndAnEmptyEndlessOneDoesNotHang) {
    const TweenSequence sequence(box);
    // The kill comes from inside the sequence's own step, and the step behind it must no longer
    // run.
    sequence.Call([&] { sequence.Kill(); }).Call(count);
    Step();
    EXPECT_EQ(calls, 0);

    // A pass takes no time here, so it is held to one a frame. Looping until time was used up
    // would not end.
    TweenSequence(box).Call(count).Loops(Tween::kForever);
    Step();
    const int before = calls;
    Step(3);
    EXPECT_EQ(calls, before + 3);
    // An endless step would keep later steps from their turn, so Then refuses it.
    EXPECT_THROW(TweenSequence(box).Then(Rise(1, 1).Loops(Tween::kForever)), Core::ArgumentError);
}

TEST_F(TweenTest, APlayerFromAFileRestartsWithoutDriftAndStartsAnotherWhenDone) {
    LoadSceneText(R"(
objects:
  - name: Count
    scale: 2
    components:
      - TweenPlayer: {from: 3, seconds: 1, ease: Linear, onDone: [{target: $hop:TweenPlayer, call: Restart}]}
  - name: Hop
    id: hop
    components:
      - TweenPlayer: {property: move, to: [0, 5, 0], seconds: 0.1}
)");
    const Ref<TweenPlayer> player = Find<TweenPlayer>("Count");
    for (int round = 0; round < 2; ++round) {
        player->Restart();
        // The from value multiplies the rest scale: 3 * 2 = 6, and halfway to 2 is 4. The second
        // round restarts while the scale is 4 and must give 6 again, not 12.
        EXPECT_EQ(player->GetTransform().LocalScale(), Vector3(6, 6, 6));
        Play(0.5s);
        EXPECT_TRUE(IsNear(player->GetTransform().LocalScale(), {4, 4, 4}));
    }
    Play(0.6s);
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(Find<Transform>("Hop")->Position(), Vector3(0, 5, 0));
}

}  // namespace
}  // namespace Engine
