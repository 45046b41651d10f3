/*
 * Plays small scenes with visual helper components and reads the resulting particles, mesh, trail
 * or material values instead of pixels. Scenes are written as text, and a test advances time
 * before it looks, since these components work frame by frame. Expected offsets follow from speed
 * times seconds played.
 */
#include "foundation/components/particle_target.h"
#include "foundation/components/set_shader_wrold_pos.h"
#include "foundation/components/sprite_local_uv.h"
#include "platform/render/trail_renderer.h"
#include "support/canvas_test.h"
#include "support/is_near.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using EffectsTest = Testing::CanvasTest;

TEST_F(EffectsTest, ParticlesConvergeOnTheTargetAfterEachDelay) {
    // Particles may be stored relative to their system or in world space. WorldBounds gives world
    // positions, so the same expectations hold for both.
    for (const std::string local : {"false", "true"}) {
        LoadSceneText(R"(
objects:
  - {id: purse, position: [0, 20, 0]}
  - name: Coins
    position: [5, 0, 0]
    components:
      - ParticleTarget: {targetTransform: $purse, speed: 5}
      - ParticleSystem: {bursts: [[0, 20]], lifetime: 30, speed: 3, drag: 3, local: )" +
                      local + "}");
        ParticleSystem& coins = *Find<ParticleSystem>("Coins");
        Play(0.9s);
        // Switching the component off and on must start the wait afresh: after 0.9 + 0.9 s the
        // coins are still around their source at (5, 0, 0).
        Find<ParticleTarget>("Coins")->SetEnabled(false);
        Find<ParticleTarget>("Coins")->SetEnabled(true);
        Play(0.9s);
        EXPECT_TRUE(Testing::IsNear(coins.WorldBounds().center, {5, 0, 0}, 1));
        Play(3s);
        // The lifetime of 30 s outlasts the test, so all 20 coins must still exist after they
        // arrive.
        EXPECT_EQ(coins.Particles().size(), 20U);
        EXPECT_TRUE(Testing::IsNear(coins.WorldBounds().center, {0, 20, 0}, 0.01F)) << local;
        EXPECT_LT(coins.WorldBounds().size.x, 0.3F);
    }
}

TEST_F(EffectsTest, SecondUvChannelRunsAcrossTheImage) {
    LoadCanvas(R"(
    - name: Bar
      components: [{UiRect: {size: [200, 40]}}, {Image: {mode: Filled, fillAmount: 0.75}}, SpriteLocalUV]
    - name: Sheet
      components: [{UiRect: {stretch: true}}, Image, SpriteLocalUV]
)");
    // Keeps the mesh's vertex order, which the comparisons below depend on.
    const auto uv2Of = [&](const std::string& name) {
        std::vector<Vector2> uv2;
        for (const FlatVertex& vertex : Find<Image>(name)->CurrentMesh().vertices) uv2.push_back(vertex.uv2);
        return uv2;
    };
    // The bar is cut at 0.75 of its width and its second channel ends at 0.75 too: it measures the
    // whole rectangle, not the visible part.
    EXPECT_EQ(uv2Of("Bar"), (std::vector<Vector2>{{0, 0}, {0, 1}, {0.75F, 1}, {0.75F, 0}}));
    EXPECT_EQ(uv2Of("Sheet"), std::vector(4, Vector2(0.5F, 0.5F)));
}

TEST_F(EffectsTest, RectangleIsMirroredEveryFrame) {
    LoadCanvas("    - {name: Box, components: [{UiRect: {size: [20, 10]}}, SetShaderWroldPos]}");
    Find<UiRect>("Box")->SetOffset({3, 4});
    Step();
    const SetShaderWroldPos& mirror = *Find<SetShaderWroldPos>("Box");
    // The rectangle is relative to its centre, so a size of 20 by 10 starts at (-10, -5), and the
    // offset shows only in anchoredPosition.
    EXPECT_EQ(mirror.rect, (Rect{-10, -5, 20, 10}));
    EXPECT_EQ(mirror.sizeDelta, Vector2(20, 10));
    EXPECT_EQ(mirror.anchoredPosition, Vector2(3, 4));
}

TEST_F(EffectsTest, TrailIsClearedWhenItsObjectIsSwitchedOff) {
    LoadSceneText("objects: [{name: Comet, components: [TrailRenderer, TrailRendererCtr]}]");
    TrailRenderer& trail = *Find<TrailRenderer>("Comet");
    Step();
    // Without points beforehand, the zero below would prove nothing. No step follows the
    // switch-off, so the clearing has to be immediate.
    ASSERT_GT(trail.PointCount(), 0);
    trail.Owner().SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(EffectsTest, TextureScrollsOnTheSharedMaterialOrOnACopy) {
    WriteAsset("Water.yaml", "$type: Material");
    // Three renderers use Water. The shared offset becomes 0.5 * 2 s = 1, while Own scrolls a copy
    // to 2 * 2 s = 4. The last two objects lack a renderer or a material and must get through play
    // too.
    LoadSceneText(R"(
objects:
  - name: Own
    components: [{MeshRenderer: {material: Water}}, {UVMove: {Speed: [0, 2], PropertyName: foam, SharedMaterial: false}}]
  - components: [{MeshRenderer: {material: Water}}, {UVMove: {Speed: [0.5, 0]}}]
  - {name: Bystander, components: [{MeshRenderer: {material: Water}}]}
  - components: [UVMove]
  - components: [MeshRenderer, UVMove]
)");
    Play(2s);
    const Material& shared = *Find<Renderer>("Bystander")->SharedMaterial();
    EXPECT_NEAR(shared.main.offset.x, 1, 1e-3);
    // Had Own scrolled the shared material, a foam slot would have appeared here.
    EXPECT_TRUE(shared.textures.empty());
    EXPECT_NEAR(Find<Renderer>("Own")->SharedMaterial()->Slot("foam").offset.y, 4, 1e-3);
}

}  // namespace
