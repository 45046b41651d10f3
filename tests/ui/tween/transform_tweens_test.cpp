/*
 * Checks tweens of position, rotation and scale, together with queues of keys, curves, shakes and
 * groups. The fixture's box is the transform that the tweens on its object move, and Track steps
 * the time and returns the x reached after each step. Four steps make a second, so expected
 * numbers can be worked out by quarters. Many tests interrupt a tween, since its start value,
 * space and lifetime have to survive that.
 */
#include "tween_fixture.h"
#include "ui/tween/queue_tweens.h"
#include "ui/tween/tween_group.h"
#include "ui/tween/tween_transform_extension.h"

namespace Tarn::UI::Tween {
namespace {

using testing::ElementsAre;

class TransformTweenTest : public TweenFixture {
protected:
    // Keep::Local leaves the box's local values as they are, so it moves along with the parent in
    // the world. Positions given to local tweens and those read from the world then differ by the
    // parent's offset and scale.
    Ref<Transform> PutBelowParent(Vector3 position, float scale = 1) {
        const Ref<Transform> parent = SceneObject::Create()->GetTransform();
        parent->SetPosition(position);
        parent->SetLocalScale(Vector3::One() * scale);
        box->SetParent(parent, Engine::Keep::Local);
        return parent;
    }
};

TEST_F(TransformTweenTest, OneShotsWorkInTheirSpaceAndThenGo) {
    PutBelowParent({10, 0, 0});
    const Ref<TweenPosition> local = TweenPosition::Begin(object, {4, 0, 0}, 1, nullptr, false);
    const Ref<TweenScale> scale = TweenScale::Begin(object, {3, 3, 3}, 1, nullptr);
    // The last argument of Begin chose local space: local 1 to 4 below a parent at 10 is 11 to 14
    // in the world.
    EXPECT_THAT(Track(4), ElementsAre(11, 12, 13, 14));
    EXPECT_EQ(box->LocalScale(), Vector3(3, 3, 3));
    // The tweens still exist in the frame that reaches the end and are removed in the next one.
    EXPECT_TRUE(local);
    Step();
    EXPECT_FALSE(local || scale);

    // A curve without keys gives 0, so y never leaves its start. In world space x goes from 14 to
    // 6 and is at 10 halfway, while z is at 1.
    const CurvePtr flat = std::make_shared<Engine::Curve>();
    TweenPositionXYZ::Begin(object, {6, 8, 2}, 1, nullptr, flat, nullptr, true);
    Step(2);
    EXPECT_TRUE(IsNear(box->Position(), {10, 0, 1}));
}

TEST_F(TransformTweenTest, BeginOnARunningTweenStartsItOver) {
    const Ref<TweenRotation> tween = TweenRotation::Begin(object, {0, 40, 0}, 1, nullptr, false);
    Step(3);
    // The same component is used again and starts from where it stands: three steps reached 30,
    // and a quarter of the way from 30 to 110 is 50.
    ASSERT_EQ(TweenRotation::Begin(object, {0, 110, 0}, 2, nullptr, false), tween);
    Step(2);
    EXPECT_TRUE(IsNear(box->Euler(), {0, 50, 0}));

    const Ref<TweenPosition> given = Slide();
    given->Play();
    Step(3);
    // The same holds for a given tween: from 3 to 7, the next two steps are 4 and 5.
    Tween::Position(given, box, {7, 0, 0}, 1);
    EXPECT_THAT(Track(2), ElementsAre(4, 5));
}

// A component that a Begin adds is gone just after that call's duration, whatever is done with it in between.
TEST_F(TransformTweenTest, OneShotsGoJustAfterTheDurationOfTheirBegin) {
    using Meanwhile = std::function<void(const Ref<TweenBase>&)>;
    // One way to disturb a running one-shot. Each case has its own object, or its own type of
    // tween on a shared one, so a second Begin cannot pick up another case's component.
    struct Case {
        const char* what;
        Ref<TweenBase> tween;  // Begun for a second.
        Meanwhile meanwhile;
    };
    const Ref<SceneObject> mover = SceneObject::Create("Mover");
    const Ref<SceneObject> turner = SceneObject::Create("Turner");
    const Ref<SceneObject> shaker = SceneObject::Create("Shaker");
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    const Ref<Engine::UiGroup> group = SceneObject::Create("Panel")->AddComponent<Engine::UiGroup>();
    const std::vector<Vector3> path = {{1, 0, 0}, {2, 0, 0}};
    const Case cases[] = {
        {"played again by the facade", TweenPosition::Begin(mover, {4, 0, 0}, 1, nullptr, true),
         [&](const Ref<TweenBase>& tween) {
             Tween::Position(tween.As<TweenPosition>(), mover->GetTransform(), {9, 0, 0}, 3);
         }},
        {"begun again on its object", TweenRotation::Begin(turner, {0, 40, 0}, 1, nullptr, false),
         [&](const Ref<TweenBase>&) {
             TweenRotation::Begin(turner, {0, 90, 0}, 3, nullptr, false);
         }},
        {"begun again as a given tween", TweenShake::Begin(shaker, {1, 0, 0}, {}, 2, 1),
         [&](const Ref<TweenBase>& tween) {
             TweenShake::Begin(tween.As<TweenShake>(), shaker, {1, 0, 0}, {}, 2, 3);
         }},
        {"given a new path", TweenQueuePositon::Begin(walker, path, 1, nullptr, false),
         [&](const Ref<TweenBase>& tween) {
             TweenQueuePositon::Begin(tween.As<TweenQueuePositon>(), walker, path, 3, nullptr, false);
         }},
        {"faded again by the facade", TweenCanvasGroupAlpha::Begin(group->Owner(), 0, 1),
         [&](const Ref<TweenBase>& tween) { Tween::CanvasAlpha(tween.As<TweenCanvasGroupAlpha>(), group, 1, 3); }},
        {"made to loop", TweenScale::Begin(object, {2, 2, 2}, 1, nullptr),
         [](const Ref<TweenBase>& tween) { tween->PlayType = PlayType::Loop; }},
        {"held back and restarted", TweenPositionXYZ::Begin(object, {4, 0, 0}, 1, nullptr, nullptr, nullptr, true),
         [](const Ref<TweenBase>& tween) {
             tween->StartDelay = 2;
             tween->Restart();
         }},
    };
    // Two steps before and two after the disturbance make up the second of the first Begin. The
    // tweens must still be there then and be gone a step later, although longer durations, a loop
    // or a delay were set meanwhile.
    Step(2);
    for (const Case& c : cases) c.meanwhile(c.tween);
    Step(2);
    for (const Case& c : cases) EXPECT_TRUE(c.tween) << c.what;
    Step();
    for (const Case& c : cases) EXPECT_FALSE(c.tween) << c.what;
}

// Plain angles from 350 to 10 pass through 180. The pose tween turns the short way, 40 degrees
// from 350 to 30, and is at 10 halfway.
TEST_F(TransformTweenTest, EulerTweensDoNotWrapButThePoseTweenDoes) {
    box->SetEuler({0, 350, 0});
    TweenTransformExtension::Rotate(*box, Engine::Quaternion::FromEuler({0, 10, 0}), 1, true);

    const Ref<TweenTransfrom> pose = Spawn<TweenTransfrom>();
    pose->From = SceneObject::Create()->GetTransform();
    pose->To = SceneObject::Create()->GetTransform();
    pose->From->SetEuler({0, 350, 0});
    pose->To->SetEuler({0, 30, 0});
    pose->To->SetPosition({2, 0, 0});
    pose->To->SetLocalScale({3, 3, 3});
    pose->Play();
    Step(2);
    EXPECT_TRUE(IsNear(box->Euler(), {0, 180, 0}));
    EXPECT_TRUE(IsNear(pose->GetTransform().Euler(), {0, 10, 0}));
    EXPECT_TRUE(IsNear(pose->GetTransform().LocalScale(), {2, 2, 2}));
    // Writes the pose reached so far into the From transform, which moves that object.
    pose->SetNowFrom();
    EXPECT_TRUE(IsNear(pose->From->Position(), {1, 0, 0}));
    // With its end object destroyed the tween leaves the pose where it was.
    Engine::DestroyNow(pose->To->Owner());
    Step();
    EXPECT_TRUE(IsNear(pose->GetTransform().Position(), {1, 0, 0}));
}

TEST_F(TransformTweenTest, TheFacadeStartsLocalTweensWithoutAJumpAndRebindsByObject) {
    PutBelowParent({10, 0, 0});
    // The start is the current local position; taking the world position 10 as local would make
    // the box jump.
    TweenTransformExtension::Move(*box, {4, 0, 0}, 1, false);
    EXPECT_THAT(Track(2), ElementsAre(11, 12));

    const Ref<Engine::AudioSource> first = Spawn<Engine::AudioSource>();
    const Ref<Engine::AudioSource> second = Spawn<Engine::AudioSource>();
    Tween::Do<TweenVolume>(first->Owner(), 0, 0.25F, 0.25F);
    Step();
    // The second call must drive the second source and leave the first at the value it reached.
    Tween::Do<TweenVolume>(second->Owner(), 0, 0.75F, 0.25F);
    Step();
    EXPECT_EQ(first->volume, 0.25F);
    EXPECT_EQ(second->volume, 0.75F);
}

TEST_F(TransformTweenTest, AGroupSetsThePaceOfItsMembersHoweverItFindsThem) {
    const Ref<TweenGroup> group = object->AddComponent<TweenGroup>();
    const Ref<TweenGroup> twin = object->AddComponent<TweenGroup>();
    const Ref<TweenPosition> member = Slide();
    // The group's own duration replaces these ten seconds: the box moves a full unit at each step,
    // not a tenth of one.
    member->Duration = 10;
    member->Play();
    // Reset collects the tweens, for both groups on the same object.
    group->Reset();
    twin->Reset();
    group->Play();
    EXPECT_THAT(Track(2), ElementsAre(1, 2));

    group->Tweens.push_back(twin);
    twin->Tweens = {group};
    EXPECT_THAT(Track(3), ElementsAre(3, 4, 4)) << "Groups that list each other do not recurse";
}

// Each stretch between keys takes an equal share of the time, whatever its length: 0 to 10 takes
// the first half and 10 to 30 the second. Playing backward reverses the order in time, not the
// meaning of a factor, so Evaluate(1) is still the last key.
TEST_F(TransformTweenTest, KeysGiveTheSamePointForAFactorInBothDirections) {
    const auto tween = TweenQueuePositon::Begin(object->AddComponent<TweenQueuePositon>(), object,
                                                {{0, 0, 0}, {10, 0, 0}, {30, 0, 0}}, 1, nullptr, true);
    EXPECT_THAT(Track(4), ElementsAre(5, 10, 20, 30));
    tween->PlayBackword();
    EXPECT_EQ(tween->Evaluate(1).x, 30);
    EXPECT_THAT(Track(4), ElementsAre(20, 10, 5, 0));

    tween->Params.clear();
    for (int key = 0; key <= 6; ++key) tween->Params.emplace_back(10 * key, 0, 0);
    for (const bool backward : {false, true}) {
        tween->IsPlayBackword = backward;
        // Factors from -0.1 to 1.1 are tried: beyond the ends the outer stretches continue in a
        // straight line.
        for (int step = -6; step <= 66; ++step) EXPECT_NEAR(tween->Evaluate(step / 60.0F).x, step, 1e-3);
    }
}

TEST_F(TransformTweenTest, WithoutTwoKeysAQueueShowsFromUntilItsLastFrame) {
    const Ref<TweenQueuePositon> tween = object->AddComponent<TweenQueuePositon>();
    Step();
    tween->From = {1, 0, 0};
    tween->To = {9, 0, 0};
    // Without keys, SetEnd writes nothing. Once played, the queue shows From until the final frame
    // and only then To.
    tween->SetEnd();
    EXPECT_EQ(box->Position().x, 0);
    tween->Play();
    EXPECT_THAT(Track(4), ElementsAre(1, 1, 1, 9));
}

TEST_F(TransformTweenTest, ACurveFollowsItsMovedAndScaledParentToTheLastFrame) {
    PutBelowParent({100, 0, 0}, 2);
    const Ref<TweenCurve> tween = object->AddComponent<TweenCurve>();
    tween->Params = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}};
    // World positions, that is 100 plus twice the local point on x. Halfway along the first
    // stretch the curve is at local (4.5, -0.5), giving (109, -1), where a straight line would
    // give (108, 0): it swings out ahead of the bend.
    const Vector3 points[] = {{100, 0, 0}, {109, -1, 0}, {116, 0, 0}, {117, 7, 0}, {116, 16, 0}};
    tween->Play();
    for (const int point : {1, 2, 3, 4, 3, 2, 1, 0}) {
        Step();
        EXPECT_TRUE(IsNear(box->Position(), points[point])) << point;
        // Turning round at the end must retrace the same points.
        if (point == 4) tween->PlayBackword();
    }
}

TEST_F(TransformTweenTest, AShakeSwingsAroundItsRestHoweverOftenItIsStarted) {
    box->SetPosition({5, 6, 7});
    const Ref<TweenShake> tween = object->AddComponent<TweenShake>();
    tween->Reset();
    tween->SetStart();
    tween->Stop(false);
    EXPECT_EQ(box->Position(), Vector3(5, 6, 7)) << "Nothing is written before Play";

    for (int start = 0; start < 2; ++start) {
        TweenShake::Begin(tween, object, {2, 0, 0}, {}, 2, 1);
        Step();
        // A swing of 2 fades with time, so after a quarter it measures 2 * 0.75 = 1.5. The side is
        // left open, hence the absolute value. On the second start the box is off its place, and
        // taking that as the new rest would shift the result.
        EXPECT_NEAR(std::abs(box->Position().x - 5), 1.5F, 1e-4);
        EXPECT_EQ(box->Position().y, 6);
    }
    // The rest position is restored before the event, so the handler doubles (5, 6, 7). A later
    // write by the tween would undo that.
    tween->OnFinish.Add([this] { box->SetPosition(box->Position() * 2); });
    Step(3);
    EXPECT_EQ(box->Position(), Vector3(10, 12, 14)) << "Nothing is written after the restore";

    Tween::Shake(box, std::nullopt, 0.25F);
    Step();
    Tween::Shake(box, {}, {0, 40, 0}, 2, 1);
    Step();
    // Rotation fades in the same way: 40 degrees * 0.75 = 30.
    EXPECT_NEAR(Angle(box->Rotation(), {}), 30, 0.01);
    Step(3);
    EXPECT_TRUE(IsNear(box->Forward(), Vector3::Forward()));
}

TEST_F(TransformTweenTest, ShakesThatOverlapOrAreCutShortLeaveTheObjectAtRest) {
    box->SetPosition({5, 6, 7});
    // The second shake starts while the first still holds the box off its place, so both have to
    // agree on one rest pose.
    for (int shake = 0; shake < 2; ++shake) {
        Tween::Shake(box, {2, 0, 0}, {0, 40, 0}, 2, 1);
        Step();
    }
    Play(2s);
    EXPECT_EQ(box->Position(), Vector3(5, 6, 7));
    EXPECT_TRUE(IsNear(box->Forward(), Vector3::Forward()));

    const Ref<TweenShake> cutShort = TweenShake::Begin(object, {2, 0, 0}, {}, 2, 1);
    Step();
    // Makes sure the box is really displaced. Destroying the tween must then restore it at once,
    // since no step follows.
    ASSERT_NE(box->Position().x, 5);
    Engine::DestroyNow(cutShort);
    EXPECT_EQ(box->Position(), Vector3(5, 6, 7));
}

}  // namespace
}  // namespace Tarn::UI::Tween
