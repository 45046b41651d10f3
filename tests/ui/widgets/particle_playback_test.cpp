/*
 * Plays particle effects and animation clips against a simulated clock and checks what is loaded,
 * emitting or aged at chosen moments. The spawner tests write two effect assets, load scenes of
 * spawners and follow one instance as it goes from a spawner to the pool and on to the next
 * spawner. Despawn timers and fades are separate pending actions, so many tests place their checks
 * just before and just after one falls due. The real-time tests change the time scale and compare
 * progress with unscaled time.
 */
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "support/is_near.h"
#include "ui/widgets/particle_spwaner.h"
#include "ui/widgets/real_time_animation.h"
#include "ui/widgets/real_time_particle.h"

namespace Tarn::Util {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Testing::IsNear;

float AgeOfFirst(const Ref<ParticleSystem>& system) {
    // No real age is -1, so a system without particles cannot pass a check for an age near zero.
    return system->Particles().empty() ? -1 : system->Particles().front().age;
}

class SpawnerTest : public Testing::EngineTest {
protected:
    // Puff is a burst of three that ends by itself, with a position that spawning has to override.
    // Smoke loops, and its child starts with emission off, which shows whether the pool restores
    // that flag.
    SpawnerTest() {
        WriteAsset("Puff.yaml", R"(
object:
  position: [9, 9, 9]
  components: [{ParticleSystem: {lifetime: 1.5, bursts: [[0, 3]]}}, TrailRenderer]
)");
        WriteAsset("Smoke.yaml", R"(
object:
  components: [{ParticleSystem: {loop: true, rate: 30, lifetime: 0.2}}]
  children: [{components: [{ParticleSystem: {loop: true, emitting: false}}]}]
)");
    }

    /// Two spawners with the same settings, "A" and "B"; returns the first.
    ParticleSpwaner& Load(const std::string& settings) {
        const std::string spawner = "components: [{ParticleSpwaner: {" + settings + "}}]";
        LoadSceneText("objects: [{name: A, " + spawner + "}, {name: B, position: [5, 0, 0], " + spawner + "}]");
        return *Find<ParticleSpwaner>("A");
    }
};

TEST_F(SpawnerTest, EffectGoesBackToThePoolJustAfterItsLastPlay) {
    ParticleSpwaner& spawner = Load("Effect: Puff");
    spawner.Play(true);
    const Ref<SceneObject> instance = spawner.Instance();
    Play(1s);
    // The second play restarts the timer. The first would have ended 0.6 s from here; the new one
    // ends after 1.6 s, between the checks at 1.55 s and 1.65 s.
    spawner.Play(true);
    Play(1.55s);
    EXPECT_TRUE(instance->IsActive());
    Play(0.1s);
    EXPECT_FALSE(spawner.Instance() || instance->IsActive());

    ParticleSpwaner& other = *Find<ParticleSpwaner>("B");
    other.Play(true);
    Step();
    // The pool hands the same object to the other spawner, which must move it from its old place
    // and start its burst afresh.
    EXPECT_EQ(other.Instance(), instance);
    EXPECT_TRUE(IsNear(instance->GetTransform().Position(), {5, 0, 0}));
    EXPECT_EQ(other.Particles().at(0)->Particles().size(), 3U);
}

// Puff despawns 1.6 s after Play(true). Only a new timed play or Stop ends that timer.
TEST_F(SpawnerTest, APendingDespawnEndsOnlyWithATimedPlayOrStop) {
    struct Case {
        const char* what;
        std::function<void(ParticleSpwaner&)> atHalfASecond;
        bool loadedAt1_7;
        bool loadedAt2_2;
    };
    // The first timer ends at 1.6 s. Play(true) at 0.5 s moves that to 0.5 + 1.6 = 2.1 s, so it is
    // still loaded at 1.7 s and gone at 2.2 s. After Stop, Play(false) sets no timer, and the
    // effect stays.
    const Case cases[] = {
        {"Play(false)", [](ParticleSpwaner& spawner) { spawner.Play(false); }, false, false},
        {"FadeIn", [](ParticleSpwaner& spawner) { spawner.FadeIn(0.2F); }, false, false},
        {"Unload and Play(false)",
         [](ParticleSpwaner& spawner) {
             spawner.Unload();
             spawner.Play(false);
         },
         false, false},
        {"Play(true)", [](ParticleSpwaner& spawner) { spawner.Play(true); }, true, false},
        {"Stop and Play(false)",
         [](ParticleSpwaner& spawner) {
             spawner.Stop();
             spawner.Play(false);
         },
         true, true},
    };
    std::string scene = "objects: [";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        scene += "{name: S" + std::to_string(i) + ", components: [{ParticleSpwaner: {Effect: Puff}}]}, ";
    LoadSceneText(scene + "]");
    const auto spawner = [this](std::size_t i) -> ParticleSpwaner& {
        return *Find<ParticleSpwaner>("S" + std::to_string(i));
    };

    for (std::size_t i = 0; i < std::size(cases); ++i) spawner(i).Play(true);
    Play(0.5s);
    for (std::size_t i = 0; i < std::size(cases); ++i) cases[i].atHalfASecond(spawner(i));
    Play(1.2s);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(bool(spawner(i).Instance()), cases[i].loadedAt1_7) << cases[i].what << " at 1.7 s";
    Play(0.5s);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(bool(spawner(i).Instance()), cases[i].loadedAt2_2) << cases[i].what << " at 2.2 s";
}

TEST_F(SpawnerTest, APendingFadeReachesAnEffectLoadedAgain) {
    ParticleSpwaner& spawner = Load("Effect: Puff");
    spawner.Play(false);
    // The argument is a delay, not a length: emission stays on until it has passed. Stop does not
    // cancel the fade, so it switches off the newly loaded effect 1 s after this call.
    spawner.FadeOut(1);
    spawner.Stop();
    spawner.Play(false);
    const Ref<ParticleSystem> puff = spawner.Particles().at(0);
    Play(0.9s);
    EXPECT_TRUE(puff->emitting);
    Play(0.2s);
    EXPECT_FALSE(puff->emitting);
}

TEST_F(SpawnerTest, FadesSwitchEmissionAndThePoolGetsItBackAsItWas) {
    ParticleSpwaner& spawner = Load("Effect: Smoke");
    spawner.Play(true);
    const Ref<ParticleSystem> smoke = spawner.Particles().at(0);
    const Ref<ParticleSystem> sparks = spawner.Particles().at(1);
    spawner.FadeOut(1);
    // The later fade replaces the pending one. If both ran, emission would go on at 0.5 s and off
    // at 1 s, and the check at 2.4 s would fail.
    spawner.FadeIn(0.5F);
    Play(0.4s);
    EXPECT_FALSE(sparks->emitting);
    Play(2s);
    EXPECT_TRUE(smoke->emitting && sparks->emitting);

    spawner.FadeOut(0.5F);
    // Emission stops halfway through, and the particles live for 0.2 s, so none remain at the end.
    Play(1s);
    EXPECT_TRUE(smoke->Particles().empty());
    spawner.Stop();
    // B receives the instance that A gave back with emission off. Smoke has to emit again while
    // its child returns to off, although the fade in had switched it on.
    Find<ParticleSpwaner>("B")->Play(true);
    Play(1s);
    EXPECT_FALSE(smoke->Particles().empty());
    EXPECT_FALSE(sparks->emitting);
}

TEST_F(SpawnerTest, AutoPlayFollowsTheObjectAndStartsWithoutATrail) {
    ParticleSpwaner& spawner = Load("Effect: Puff, AutoPlay: true");
    Step();
    const Ref<TrailRenderer> trail = spawner.TrailRenderers().at(0);
    // Deactivating the owner unloads the effect, but the trail is still reachable through its
    // reference and keeps its points in the pool.
    spawner.Owner().SetActive(false);
    EXPECT_FALSE(spawner.Instance());
    ASSERT_GT(trail->PointCount(), 0);

    spawner.Play(true);
    EXPECT_TRUE(trail->IsActive());
    // Old points would draw a streak from the previous place to the new one, so they have to go at
    // the start of a play.
    EXPECT_EQ(trail->PointCount(), 0);
    // The despawn timer runs on although the owner is inactive.
    Play(1.7s);
    EXPECT_FALSE(spawner.Instance());
}

TEST_F(SpawnerTest, WithoutAnEffectNothingPlays) {
    ParticleSpwaner& spawner = Load("");
    EXPECT_THROW(spawner.Play(true), Core::Exception);
    // A fade without delay falls due in the steps below, with no instance to act on.
    spawner.FadeOut(0);
    spawner.Stop();
    Step(2);
    EXPECT_FALSE(spawner.Instance());
}

TEST_F(SpawnerTest, EffectsThatPlayThemselvesAreRefusedWithAnError) {
    WriteAsset("Burst.yaml", "object: {components: [{ParticleSpwaner: {Effect: Puff, AutoPlay: true}}]}");
    const std::string pair =
        "{id: x, components: [{ParticleSpwaner: {Effect: $y, AutoPlay: true}}]},"
        " {id: y, components: [{ParticleSpwaner: {Effect: $x, AutoPlay: true}}]}";
    // The first spawner plays the object it sits on, and the next two play each other. In the last
    // case an outside spawner enters that ring, where only the depth limit ends the chain. The
    // ring in the scene may log errors of its own, hence Contains below.
    const std::pair<std::string, const char*> cases[] = {
        {"[{id: top, components: [{ParticleSpwaner: {Effect: $top, AutoPlay: true}}]}]", "holds its own spawner"},
        {"[" + pair + "]", "holds its own spawner"},
        {"[{components: [{ParticleSpwaner: {Effect: $x, AutoPlay: true}}]}, " + pair + "]", "more than 8 deep"},
    };
    for (const auto& [objects, problem] : cases) {
        LoadSceneText("objects: " + objects);
        Step();
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(problem))) << objects;
    }

    // Nesting that comes to an end is allowed: Burst plays Puff, and the inner burst appears.
    ParticleSpwaner& spawner = Load("Effect: Burst, AutoPlay: true");
    Step();
    const Ref<ParticleSpwaner> inner = spawner.Instance()->GetComponent<ParticleSpwaner>();
    ASSERT_TRUE(inner && inner->Instance());
    EXPECT_EQ(inner->Particles().at(0)->Particles().size(), 3U);
}

TEST_F(SpawnerTest, OnlyARealTimeSpawnerPlaysOnWhilePaused) {
    ParticleSpwaner& spawner = Load("Effect: Puff, RealTime: true");
    // Loading alone must not start the clock: after 5 s idle, the age below is 0.5 and not 5.5.
    spawner.Load();
    Play(5s);
    Time::SetScale(0);
    spawner.Play(true);
    Play(0.5s);
    const Ref<ParticleSystem> puff = spawner.Particles().at(0);
    EXPECT_NEAR(AgeOfFirst(puff), 0.5, 0.02);

    spawner.Stop();
    spawner.RealTime = false;
    spawner.Play(true);
    Play(0.5s);
    // At a time scale of zero, not even the burst at time 0 is emitted.
    EXPECT_TRUE(puff->Particles().empty());
}

TEST_F(SpawnerTest, EffectIsSortedAndScaledOnlyInsideAView) {
    // This screen is twice as wide for its height as the 1280 by 720 design, which gives the scale
    // of 2 expected inside the view.
    Screen::SetSize(1280, 360);
    LoadSceneText(R"(
objects:
  - components: [{UIController: {DesignSize: [1280, 720]}}]
  - components: [{Canvas: {sortingOrder: 40}}, UIBehaviour]
    children: [{name: Inside, components: [{ParticleSpwaner: {Effect: Puff}}]}]
  - {name: Outside, position: [5, 0, 0], components: [{ParticleSpwaner: {Effect: Puff}}]}
)");
    for (const auto& [name, order, scale] : {std::tuple("Inside", 40, 2.0F), {"Outside", 0, 1.0F}}) {
        ParticleSpwaner& spawner = *Find<ParticleSpwaner>(name);
        spawner.Play(true);
        Step();
        const ParticleSystem& puff = *spawner.Particles().at(0);
        EXPECT_EQ(puff.sortingOrder, order);
        EXPECT_TRUE(IsNear(puff.GetTransform().LocalScale(), Vector3::One() * scale)) << name;
        EXPECT_TRUE(IsNear(puff.GetTransform().LocalPosition(), {})) << name;
        spawner.Stop();
    }
}

using RealTimeTest = Testing::EngineTest;

TEST_F(RealTimeTest, SiblingAndNestedSystemsAllKeepRealTime) {
    // The clock is well past zero before the scene loads, so a keeper that measured from zero
    // would show ages that are far too high.
    Play(10s);
    for (const float scale : {0.0F, 0.5F, 1.0F}) {
        LoadSceneText(R"(
objects:
  - name: Fireworks
    components: [RealTimeParticle]
    children:
      - components: &spark [{ParticleSystem: {lifetime: 5, bursts: [[0, 1]]}}]
        children: [{components: *spark}]
      - components: *spark
)");
        RealTimeParticle& keeper = *Find<RealTimeParticle>("Fireworks");
        Time::SetScale(scale);
        Play(1s);
        keeper.Load(false);
        Play(1s);
        ASSERT_EQ(keeper.Particles().size(), 3U);
        // The first second passes in real time and, after Load(false), the second one in scaled
        // time: at a scale of 0.5 the age is 1 + 0.5. A nested system that was advanced again
        // through its parent would be older.
        for (const auto& system : keeper.Particles()) EXPECT_NEAR(AgeOfFirst(system), 1 + scale, 0.02) << scale;
    }
}

TEST_F(RealTimeTest, ClipPlaysThroughWhilePausedAndAgainOnRequest) {
    Time::SetScale(0);
    LoadSceneText(R"(
objects:
  - name: Door
    components:
      - ClipPlayer: {clip: {tracks: [{move: {0: [0, 0, 0], 2: [4, 0, 0]}, ease: Linear}]}}
      - RealTimeAnimation
  - components: [{ClipPlayer: {playOnActivate: true}}, RealTimeAnimation]
)");
    RealTimeAnimation& door = *Find<RealTimeAnimation>("Door");
    // The 2 s clip now takes 1 s: x is 2 after 0.5 s, and the clip has ended by 1.1 s. The second
    // round shows that Play starts from the beginning. The other object has no clip and must not
    // disturb the run.
    door.Animation()->DefaultState().speed = 2;
    for (int round = 0; round < 2; ++round) {
        Play(0.5s);
        EXPECT_TRUE(IsNear(door.GetTransform().Position(), {2, 0, 0}));
        Play(0.6s);
        EXPECT_FALSE(door.IsPlaying());
        EXPECT_TRUE(IsNear(door.GetTransform().Position(), {4, 0, 0}));
        door.Play();
    }
}

}  // namespace
}  // namespace Tarn::Util
