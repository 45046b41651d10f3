/*
 * Plays virtual cameras against one real camera and checks where it ends up. The CameraRig on Eye
 * takes its place, aim and field of view from the live VirtualCamera, which is chosen by priority,
 * and blends when that choice changes. Flight outranks Chase at first, so tests of the chase
 * camera switch Flight off.
 */
#include "platform/animation/camera_rig.h"

#include "platform/animation/dolly_track.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Engine {
namespace {

using namespace Testing;

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest() {
        // The runner's turn of 90 degrees faces it along x, so Chase's offset of 4 behind and 2 up
        // puts the eye at (10 - 4, 2, 0).
        LoadSceneText(R"(
objects:
  - {name: Eye, components: [Camera, CameraRig]}
  - {name: Runner, id: runner, position: [10, 0, 0], rotation: [0, 90, 0]}
  - name: Flight
    components:
      - VirtualCamera: {priority: 20, lookAt: $runner, fieldOfView: 40}
      - DollyTrack: {points: [[0, 8, 0], [0, 8, 1], [0, 8, 4], [0, 8, 12]]}
  - name: Chase
    components:
      - VirtualCamera: {follow: $runner, lookAt: $runner, offset: [0, 2, -4], damping: [0.5, 0.5, 0.5], headingDamping: 0.5}
)");
        eye = Find<Transform>("Eye");
        runner = Find<Transform>("Runner");
    }

    // With no blend time the eye is in its chase place after one step, so later lag comes from
    // damping alone.
    void CutToChase() {
        Find<VirtualCamera>("Chase")->blendSeconds = 0;
        FindObject("Flight")->SetActive(false);
        Step();
    }

    Ref<Transform> eye;
    Ref<Transform> runner;
};

TEST_F(CameraRigTest, ADollyCoversUnevenLegsAtAnEvenSpeedAndKeepsItsAim) {
    // The legs are 1, 3 and 8 long, 12 in all, so a share of 0.25 means z = 3, already past the
    // first leg. Shares above 1 stop at the end.
    for (const float share : {0.0F, 0.25F, 0.6F, 1.0F, 7.0F}) {
        Find<DollyTrack>("Flight")->SetPathPosition(share);
        Step();
        EXPECT_TRUE(IsNear(eye->Position(), {0, 8, 12 * std::min(share, 1.0F)}, 0.01F));
        EXPECT_TRUE(IsNear(eye->Forward(), (runner->Position() - eye->Position()).Normalized()));
    }
}

TEST_F(CameraRigTest, BlendsToTheNextCameraAndPrefersTheNewestOfEquals) {
    Step();
    Find<VirtualCamera>("Flight")->SetEnabled(false);
    Play(0.5s);
    // Halfway through a 1 s blend from (0, 8, 0) to (6, 2, 0).
    EXPECT_TRUE(IsNear(eye->Position(), {3, 5, 0}));
    EXPECT_NEAR(Find<Camera>("Eye")->fieldOfView, 50, 0.01);
    Play(0.6s);
    EXPECT_TRUE(IsNear(eye->Position(), {6, 2, 0})) << "Behind the runner, who heads along x";
    EXPECT_EQ(Find<Camera>("Eye")->focus, runner);

    // It has the same default priority as Chase and stands at the origin.
    const Ref<VirtualCamera> fixed = Spawn<VirtualCamera>();
    Play(1.1s);
    EXPECT_EQ(Find<CameraRig>("Eye")->Live(), fixed);
    EXPECT_TRUE(IsNear(eye->Position(), {}));
}

TEST_F(CameraRigTest, LagsByTheSameAtEveryFrameRate) {
    CutToChase();
    for (const int rate : {20, 240}) {
        frameTime = 1.0 / rate;
        const Vector3 before = eye->Position();
        runner->SetPosition(runner->Position() + Vector3(0, 0, 10));
        Play(0.5s);
        // A damping of 0.5 s leaves 1/e of the gap after 0.5 s: 10 * (1 - 0.3679) = 6.321.
        EXPECT_TRUE(IsNear(eye->Position() - before, {0, 0, 6.321F}, 0.01F));
        // Lets the eye catch up, so that the next rate starts without lag.
        Play(8s);
    }
}

TEST_F(CameraRigTest, SwingsTheShortWayRoundAndHoldsWhenItsTargetIsGone) {
    runner->SetEuler({0, 350, 0});
    CutToChase();
    runner->SetEuler({0, 10, 0});
    // 0.35 s is about 0.5 * ln 2, which covers half of the 20 degrees from 350 through 0 to 10.
    // The heading is then 0 and the eye is 4 behind on z. The long way round would put it near z =
    // 4.
    Play(0.35s);
    EXPECT_TRUE(IsNear(eye->Position(), {10, 2, -4}, 0.02F));
    DestroyNow(runner->Owner());
    Play(1s);
    EXPECT_TRUE(IsNear(eye->Position(), {10, 2, -4}, 0.02F));
}

}  // namespace
}  // namespace Engine
