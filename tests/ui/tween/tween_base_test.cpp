/*
 * Checks how tweens advance, repeat, end and get reused, by running engine frames and comparing
 * the values they write. A test either adds a component through Slide and starts it with Play, or
 * calls a Tween function, which takes a tween from the TweenManager and starts it at once. Frames
 * last a quarter second unless a test changes frameTime, so a one-second move from 0 to 4 gains 1
 * a frame. Track reads whatever box refers to at that moment.
 */
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "tween_fixture.h"

namespace Tarn::UI::Tween {
namespace {

using testing::ElementsAre;
using TweenBaseTest = TweenFixture;

TEST_F(TweenBaseTest, EachPlayTypeHasItsPathAndItsEvents) {
    struct Case {
        PlayType type;
        int count;
        std::vector<float> path;
        std::string events;
    };
    // At 0.5 s a pass takes two frames, so x reads 2 and then 4. Loop and PingPong report a start
    // and a finish for every round, and a PingPong round lasts until x is back at 0. The counted
    // types report one start and one finish around all their rounds, and a count of 0 goes on
    // repeating with no finish.
    const Case cases[] = {
        {PlayType::Once, 0, {2, 4, 4, 4}, "()"},
        {PlayType::Loop, 0, {2, 4, 2, 4, 2}, "()()("},
        {PlayType::PingPong, 0, {2, 4, 2, 0, 2, 4}, "()("},
        {PlayType::LoopCount, 3, {2, 4, 2, 4, 2, 4, 4}, "()"},
        {PlayType::LoopCount, 0, {2, 4, 2, 4, 2}, "("},
        {PlayType::PingPongCount, 2, {2, 4, 2, 0, 2, 4, 2, 0, 0}, "()"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.type));
        std::string events;
        const Ref<TweenPosition> tween = Slide();
        tween->Duration = 0.5F;
        tween->PlayType = one.type;
        tween->Count = one.count;
        tween->OnStart.Add([&] { events += '('; });
        tween->OnFinish.Add([&] { events += ')'; });
        tween->Play();
        EXPECT_EQ(Track(static_cast<int>(one.path.size())), one.path);
        EXPECT_EQ(events, one.events);
        // Slide adds one more component to the same object each round, and a looping tween left
        // behind would go on writing the box.
        Engine::DestroyNow(tween);
    }
    EXPECT_EQ(TweenManager::Ins()->Count(), 0);
}

TEST_F(TweenBaseTest, OnlyAOnceTweenWaitsItsDelayAgain) {
    const Ref<TweenPosition> tween = Slide();
    tween->Duration = tween->StartDelay = 0.5F;
    // The delay takes two frames, in which x is held at the start value, even on the second run,
    // which finds the box at 4.
    for (int run = 0; run < 2; ++run) {
        tween->Play();
        EXPECT_THAT(Track(4), ElementsAre(0, 0, 2, 4));
    }
    tween->PlayType = PlayType::Loop;
    tween->Play();
    EXPECT_THAT(Track(6), ElementsAre(0, 0, 2, 4, 2, 4));
}

TEST_F(TweenBaseTest, PausesResumesAndTurnsBack) {
    const Ref<TweenPosition> tween = Slide();
    tween->PlayBackwordImmediately();
    EXPECT_THAT(Track(1), ElementsAre(3));
    tween->Pause();
    EXPECT_THAT(Track(1), ElementsAre(3));
    tween->PlayBackwordImmediately();
    tween->SetEnabled(false);
    EXPECT_THAT(Track(2), ElementsAre(2, 1)) << "Disabling does not stop it";
    // Play turns the tween forward again from 1. Switching off the target's object holds it there,
    // and switching it back on lets it go on to 2 although the new parent is inactive.
    tween->Play();
    object->SetActive(false);
    EXPECT_THAT(Track(1), ElementsAre(1));

    const Ref<SceneObject> parent = SceneObject::Create();
    parent->SetActive(false);
    box->SetParent(parent->GetTransform());
    object->SetActive(true);
    EXPECT_THAT(Track(1), ElementsAre(2)) << "Only the target's own switch counts";
}

TEST_F(TweenBaseTest, SeekingAddsAStepAndNoDurationWritesTheStart) {
    Step();
    const Ref<TweenPosition> tween = Slide();
    // One frame's 0.25 is added to the 0.5 asked for, so x is 0.75 * 4 = 3 and not 2.
    tween->SetSchedule(0.5F);
    EXPECT_EQ(box->Position().x, 3);
    tween->Duration = 0;
    tween->Play();
    EXPECT_THAT(Track(1), ElementsAre(0));
    EXPECT_FALSE(tween->IsPlaying);

    tween->Duration = 1;
    tween->AutoKill = true;
    tween->SetEnd();
    EXPECT_THAT(Track(1), ElementsAre(4));
    EXPECT_FALSE(tween);
}

TEST_F(TweenBaseTest, OvershootNeedsNoCurveAndAnUnclampedKind) {
    const Ref<Engine::AudioSource> source = Spawn<Engine::AudioSource>();
    const Ref<Transform> other = Spawn<Engine::AudioSource>()->GetTransform();
    float number = 0;
    const Ref<TweenBase> tweens[] = {Tween::Scale(other, {4, 4, 4}, 1), Tween::Position(box, {4, 0, 0}, 1),
                                     Tween::Volume(source, 0, 0.5F, 1),
                                     Tween::Value(0, 4, 1, [&](float value) { number = value; })};
    for (const Ref<TweenBase>& tween : tweens) {
        tween->EaseType = EaseType::EaseOutBack;
        // The scale tween keeps its curve and stops at 4. Halfway through, EaseOutBack is at
        // 1.0877 of the way, so position and value pass their end at 4 * 1.0877 = 4.3508, while
        // volume is held at 0.5.
        if (tween != tweens[0]) tween->Curve = nullptr;
    }
    Step(2);
    EXPECT_EQ(other->LocalScale().x, 4);
    EXPECT_NEAR(box->Position().x, 4.3508, 1e-3);
    EXPECT_EQ(source->volume, 0.5F);
    EXPECT_NEAR(number, 4.3508, 1e-3);
}

TEST_F(TweenBaseTest, TheLoopDrivesEachUpdateKindInItsOwnPass) {
    frameTime = 0.04;
    std::string order;
    std::map<char, float> values;
    const auto start = [&](char name, UpdateType kind, bool scaled) {
        const auto tween = Tween::Value(0, 1, 1, [&, name](float value) { order += name, values[name] = value; });
        tween->SetUpdateType(kind);
        tween->TimeScale = scaled;
    };
    start('l', UpdateType::LateFrame, false);
    start('f', UpdateType::Frame, true);
    start('x', UpdateType::FixedStep, true);
    Step();
    // Two fixed passes come before the normal and the late one, yet together they advance their
    // tween by the same 0.04 s.
    EXPECT_EQ(order, "xxfl");
    for (const auto& [name, value] : values) EXPECT_FLOAT_EQ(value, 0.04F) << name;

    Engine::Time::SetScale(0);
    Step(4);
    EXPECT_FLOAT_EQ(values['l'], 0.2F);
    EXPECT_FLOAT_EQ(values['f'], 0.04F);
    EXPECT_FLOAT_EQ(values['x'], 0.04F);
}

TEST_F(TweenBaseTest, FilesSetUpAutoPlayCurvesAndEventsAndClonesKeepThem) {
    LoadSceneText(R"(
objects:
  - name: Door
    components:
      - TweenPosition: {To: [4, 0, 0], AutoPlay: WhenStarted, Curve: [[0, 0], [0.5, 1], [1, 1]],
                        OnFinish: [{target: $self, call: SetActive, args: [false]}]}
  - name: Hover
    components: [{TweenPosition: {To: [4, 0, 0], AutoPlay: WhenCreated, Trigger: Hover}}]
  - name: Pulse
    components: [{TweenScaleXYZ: {To: [4, 4, 4], AutoPlay: WhenEnabled, CurveY: [[0, 0]], Curve: null}}]
)");
    const Ref<SceneObject> door = Engine::Clone(Engine::FindObject("Door"));
    // Points Track at the clone. Its curve reaches 1 at half time, so x stays at 4 until the
    // finish at one second, where $self must mean the clone for it to be switched off.
    box = door->GetTransform();
    EXPECT_THAT(Track(4), ElementsAre(2, 4, 4, 4));
    EXPECT_FALSE(door->IsActive());
    EXPECT_EQ(Find<Transform>("Hover")->Position(), Vector3());
    EXPECT_EQ(Find<Transform>("Pulse")->LocalScale(), Vector3(4, 0, 4));
    EXPECT_EQ(Find<TweenBase>("Pulse")->Curve, nullptr);
}

TEST_F(TweenBaseTest, ATweenChainedFromOnFinishFindsTheLastValueWritten) {
    const Ref<Transform> other = SceneObject::Create()->GetTransform();
    const Ref<TweenPosition> first = Tween::Position(box, {4, 0, 0}, 0.5F);
    int finishes = 0;
    first->OnFinish.Add([&] {
        ++finishes;
        EXPECT_EQ(box->Position().x, 4);
        // The tween can be handed out again while its own OnFinish still runs. Its new run begins
        // with the next frame, so other has not moved after the first two steps.
        EXPECT_EQ(Tween::Position(other, {0, 8, 0}, 0.5F), first);
    });
    Step(2);
    EXPECT_EQ(other->Position(), Vector3());
    Step(2);
    EXPECT_EQ(other->Position(), Vector3(0, 8, 0));
    EXPECT_EQ(finishes, 1) << "The next user does not get the listener";
}

TEST_F(TweenBaseTest, AHundredCallsInARowUseOneComponentAndAllocateNothing) {
    const auto grow = [this] {
        Tween::Scale(box, box->LocalScale() + Vector3::One(), 0.25F);
        Step();
    };
    // Two runs first, so that one-time allocations are over before the counting starts. Each run
    // adds 1 to the scale and ends within its single frame, which frees the tween for the next;
    // 100 runs from 1 give 101.
    grow();
    grow();
    const AllocationCounter allocations;
    for (int i = 2; i < 100; ++i) grow();
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(box->LocalScale().x, 101);
    EXPECT_EQ(TweenManager::Ins()->GetComponents<TweenBase>().size(), 1U);
    EXPECT_EQ(TweenManager::Ins()->SpawnCount, 0);
}

TEST_F(TweenBaseTest, APlayingTweenIsNeverHandedOutAndAStoppedOneKeepsItsSettings) {
    const Ref<TweenManager> manager = TweenManager::Ins();
    const Ref<TweenPosition> looping = Tween::Position(box, {4, 0, 0}, 0.25F);
    looping->PlayType = PlayType::Loop;
    const auto probe = looping->OnFinish.Add([&] { EXPECT_NE(manager->Spawn<TweenPosition>(), looping); });
    Step(3);
    // The loop finishes in each of the three frames, and each finish takes a tween that is not
    // given back: 1 + 3 = 4.
    EXPECT_EQ(manager->SpawnCount, 4);

    looping->OnFinish.Remove(probe);
    looping->Stop(true);
    // Stop(true) makes the tween available again, so Play has to withdraw it, or Spawn could hand
    // out one that is running.
    looping->Play();
    EXPECT_NE(manager->Spawn<TweenPosition>(), looping);
    looping->Stop(true);
    EXPECT_EQ(Tween::Position(box, {}, 1), looping);
    EXPECT_EQ(looping->PlayType, PlayType::Loop);
}

TEST_F(TweenBaseTest, TargetsAndTweensMayBeDestroyedAtAnyMoment) {
    // At the second frame the box dies while the shake, the position tween and the component from
    // Slide are all still playing on it.
    Tween::Value(0, 1, 1, [this](float value) {
        if (value == 0.5F) Engine::DestroyNow(object);
    });
    const Ref<TweenShake> shake = Tween::Shake(box, TweenShakeArgs(), 1);
    Tween::Position(box, {4, 0, 0}, 1);
    Slide()->Play();

    const Ref<SceneObject> neverActive = SceneObject::Create();
    neverActive->SetActive(false);
    TweenScale::Begin(neverActive, {}, 1, nullptr);
    Engine::Destroy(neverActive);

    const Ref<TweenScale> suicidal = Spawn<TweenScale>();
    suicidal->PlayType = PlayType::Loop;
    suicidal->OnFinish.Add([&] { Engine::DestroyNow(suicidal); });
    suicidal->Play();

    Step(6);
    shake->Stop(true);
    EXPECT_EQ(TweenManager::Ins()->Count(), 1) << "A pooled tween without a target stays registered";
}

TEST_F(TweenBaseTest, ATweenWhoseCallbackKeepsFailingStillEnds) {
    // The callback holds its own reference to the box, which is gone before the first frame. The
    // 0.5 s tween calls it in two frames, hence two errors, and is still given back at its end.
    Tween::Value(0, 1, 0.5F, [gone = box](float value) { gone->SetPosition({value, 0, 0}); });
    Engine::DestroyNow(object);
    Step(5);
    EXPECT_EQ(log.TakeErrors().size(), 2);
    EXPECT_EQ(TweenManager::Ins()->SpawnCount, 0);
}

TEST_F(TweenBaseTest, TheManagerSurvivesALoadAndIsNotRemadeOnceDestroyed) {
    const Ref<TweenManager> manager = TweenManager::Ins();
    LoadSceneText("objects: []");
    Engine::DestroyNow(Spawn<TweenManager>("Spare")->Owner());
    ASSERT_EQ(TweenManager::Ins(), manager);
    Engine::DestroyNow(manager->Owner());
    // With its manager destroyed, a request for a tween gives an empty reference and creates no
    // new manager; one placed by hand takes over.
    EXPECT_FALSE(Tween::Value(0, 1, 1, nullptr));
    const Ref<TweenManager> placed = Spawn<TweenManager>();
    EXPECT_EQ(TweenManager::Ins(), placed);
}

}  // namespace
}  // namespace Tarn::UI::Tween
