#include "platform/render/drawing_test.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

using namespace Testing;

class EffectsTest : public DrawingTest {
protected:
    Ref<ParticleSystem> ShowParticles(const std::string& fields) {
        Show("- {name: Effect, components: [ParticleSystem: {" + fields + "}]}");
        return Find<ParticleSystem>("Effect");
    }
};

TEST_F(EffectsTest, RunEmitsItsRateAndBurstsAtAnyFrameRateAndThenEnds) {
    for (const double rate : {10, 60, 240}) {
        frameTime = 1 / rate;
        const auto system =
            ShowParticles("startDelay: 0.55, duration: 2, rate: 10.2, bursts: [[0, 5], [1, 7]], lifetime: 3");
        Play(0.5s);
        EXPECT_TRUE(system->Particles().empty());
        Play(2.5s);
        EXPECT_EQ(system->Particles().size(), 32U) << rate;
        Play(3s);
        EXPECT_FALSE(system->IsPlaying());
    }
}

TEST_F(EffectsTest, LoopRepeatsUpToTheLimitAndPausesWithEmissionOff) {
    const auto system = ShowParticles("loop: true, bursts: [[0, 4]], lifetime: 5, particleLimit: 10");
    Play(1.5s);
    EXPECT_EQ(system->Particles().size(), 8U);
    Play(1s);
    EXPECT_EQ(system->Particles().size(), 10U);
    system->emitting = false;
    Play(6s);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(EffectsTest, PlayAndSimulateReachChildrenAndDeactivatingClears) {
    Show(R"(- name: Outer
  components: [ParticleSystem: {playOnActivate: false}]
  children:
    - name: Inner
      components:
        - ParticleSystem: {playOnActivate: false, bursts: [[0, 20]], spread: 0, speed: [2, 4], lifetime: 9})");
    const auto inner = Find<ParticleSystem>("Inner");
    Time::SetScale(0);
    Find<ParticleSystem>("Outer")->Play();
    Step(5);
    EXPECT_TRUE(inner->Particles().empty());

    Find<ParticleSystem>("Outer")->Simulate(1.05F);
    EXPECT_EQ(inner->Particles().size(), 20U);
    for (const Particle& particle : inner->Particles()) EXPECT_NEAR(particle.position.y, 3, 1.01F);
    EXPECT_GT(inner->WorldBounds().size.y, 1);

    inner->Owner().SetActive(false);
    EXPECT_FALSE(inner->IsPlaying());
}

TEST_F(EffectsTest, ParticlesAreDrawnWhereTheyAreAndFade) {
    const auto system = ShowParticles(
        "bursts: [[0, 1]], speed: 0, size: 2, lifetime: 2, colors: ['#0f0'], alphaOverLife: [[0, 1], [1, 0]]");
    Step();
    system->GetTransform().SetPosition({50, 0, 0});
    system->Particles()[0].position = {2, 0, 0};
    EXPECT_THAT(Screenshot().At(70, 50), LooksLike(Color::Green()));
    Play(1s);
    EXPECT_THAT(Screenshot().At(70, 50), LooksLike({0, 0.5F, 0}));
}

TEST_F(EffectsTest, TrailCoversTheWayUntilItExpiresOrIsCleared) {
    Show("- {name: Comet, components: [TrailRenderer: {startWidth: 1, endWidth: 1, endColor: '#fff'}]}");
    const auto trail = Find<TrailRenderer>("Comet");
    const auto fly = [&] {
        for (const float x : {-4.0F, -1.0F, 4.0F}) {
            trail->GetTransform().SetPosition({x, 0, 0});
            Step();
        }
    };
    fly();
    EXPECT_EQ(Screenshot().Count(Color::White()), 800);
    Play(1.1s);
    EXPECT_EQ(Screenshot().Count(Color::White()), 0);
    fly();
    trail->Clear();
    EXPECT_EQ(Screenshot().Count(Color::White()), 0);
}

TEST_F(EffectsTest, ShadowLandsOnTheFirstSurfaceBelowEvenOverASeam) {
    const std::string slab =
        "scale: [4, 1, 4], components: [BoxCollider, MeshRenderer: {mesh: {$type: BoxMesh}, glow: 1}]";
    Show("- {name: Left, position: [-2.02, 0, 0], " + slab + "}\n- {name: Right, position: [2.02, 0, 0], " + slab +
         "}\n- {position: [0, -3, 0], " + slab + R"(}
- {position: [0, 2, 0], components: [SphereCollider, BlobShadow: {radius: 1, reach: 1000, color: '#f00'}]})");
    camera->GetTransform().SetPosition({0, 10, -10});
    camera->GetTransform().SetEuler({45, 0, 0});
    const auto seenAt = [&](Vector3 point) { return Screenshot().At(camera->WorldToScreen(point).XY()); };
    EXPECT_THAT(seenAt({0.25F, 0.5F, 0}), LooksLike(Color::Red()));
    EXPECT_THAT(seenAt({1.5F, 0.5F, 0}), LooksLike(Color::White()));

    FindObject("Left")->SetActive(false);
    FindObject("Right")->SetActive(false);
    EXPECT_THAT(seenAt({0, -2.5F, 0}), LooksLike(Color::Red()));
    EXPECT_THAT(seenAt({0, 0.5F, 0}), LooksLike(Color::Black()));
}

}  // namespace
}  // namespace Engine
