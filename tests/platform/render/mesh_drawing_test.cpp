/*
 * Draws small scenes of meshes and checks the pixels of screenshots, along with the counts of draw
 * calls and triangles. Most scenes are made of lamps, whose flat colour lets a pixel tell which
 * mesh is in front without the light having a say. Settings on the shared camera, its renderers
 * and materials are changed between shots, and each new shot has to show the change. Positions are
 * in world units, ten of which fill the height of the screen.
 */
#include "platform/render/atmosphere.h"
#include "platform/render/drawing_test.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace Engine {
namespace {

using namespace Testing;

class MeshDrawingTest : public DrawingTest {
protected:
    // With an empty scene, the meshes on view are those that the test adds itself.
    void SetUp() override { Show(""); }

    /// Shows exactly its colour, whatever the light.
    Ref<MeshRenderer> AddLamp(Vector3 position, Color color, std::shared_ptr<Mesh> mesh = std::make_shared<BoxMesh>()) {
        const Ref<MeshRenderer> renderer = Spawn<MeshRenderer>();
        renderer->GetTransform().SetPosition(position);
        renderer->mesh = std::move(mesh);
        renderer->color = color;
        renderer->glow = 1;
        return renderer;
    }
};

TEST_F(MeshDrawingTest, NearerMeshHidesTheFartherInEitherProjection) {
    const Ref<MeshRenderer> red = AddLamp({0, 0, 0}, Color::Red());
    AddLamp({0, 0, 2}, Color::Green());
    AddLamp({3, 3, 0}, Color::Blue());
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        // The first pass leaves the red box at the back, so it has to come forward again before
        // the second.
        red->GetTransform().SetPosition({0, 0, 0});
        EXPECT_THAT(Middle(), LooksLike(Color::Red()));
        red->GetTransform().SetPosition({0, 0, 4});
        EXPECT_THAT(Middle(), LooksLike(Color::Green()));
        EXPECT_THAT(Screenshot().At(camera->WorldToScreen({3, 3, 0}).XY()), LooksLike(Color::Blue()));
    }
}

TEST_F(MeshDrawingTest, ManyMeshesAndColoursTakeTwoDrawCallsAndHiddenOnesNone) {
    const auto shared = std::make_shared<BoxMesh>();
    for (int i = 0; i < 100; ++i) {
        // The centres run from -4.5 to 4.5 both ways, so the unit boxes tile the view without
        // gaps. Colours alternate by column, which gives each of them half of the 10000 pixels.
        const Vector3 place(static_cast<float>(i % 10) - 4.5F, std::floor(static_cast<float>(i) / 10) - 4.5F, 0);
        AddLamp(place, i % 2 ? Color::Red() : Color::Green(), i < 70 ? shared : std::make_shared<BoxMesh>());
    }
    // This box begins at x = 8.5, beyond the edge of the view at 5. The next three would stand in
    // front of the tiles and spoil the counts if they were drawn.
    AddLamp({9, 0, 0}, Color::Blue());
    AddLamp({0, 0, -2}, Color::Blue())->Owner().SetLayer(3);
    AddLamp({0, 0, -2}, Color::Blue())->SetEnabled(false);
    DestroyNow(AddLamp({0, 0, -2}, Color::Blue()));
    camera->visibleLayers = LayerSet::Of(0);

    const Screenshot shot;
    EXPECT_EQ(shot.Count(Color::Red()), 5000);
    EXPECT_EQ(shot.Count(Color::Green()), 5000);
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
    // A hundred boxes of 12 triangles; a hidden one would add its own 12.
    EXPECT_EQ(Graphics::Stats().triangles, 1200);
}

TEST_F(MeshDrawingTest, LightIsTheSameInstancedMergedOrMirrored) {
    const auto sphere = std::make_shared<SphereMesh>();
    const auto add = [&](Vector3 position) {
        const Ref<MeshRenderer> ball = AddLamp(position, {0.7F, 0.7F, 0.7F}, sphere);
        ball->glow = 0;
        // Uneven scale together with a turn makes the normals differ from the directions of the
        // points, so that a normal carried over wrongly would change the shading.
        ball->GetTransform().SetLocalScale({9, 5, 3});
        ball->GetTransform().SetEuler({0, 0, 30});
        return ball;
    };
    const Ref<MeshRenderer> front = add({});
    const Screenshot merged;
    EXPECT_GT(merged.At(40, 65).r, merged.At(60, 35).r + 0.15F) << "The sun stands above and to the left";

    // These stand behind the front ball and only raise the number that share its mesh; the sampled
    // points still belong to the front one.
    for (int i = 0; i < 40; ++i) add({0, 0, 5});
    const Screenshot instanced;
    // A sphere mirrored in its own middle has the same shape, so the light must not change
    // although its triangles now wind the other way.
    front->GetTransform().SetLocalScale({-9, 5, 3});
    const Screenshot mirrored;
    for (const Vector2 point : {Vector2(40, 65), Vector2(60, 35), Vector2(75, 60)}) {
        EXPECT_THAT(instanced.At(point), LooksLike(merged.At(point), 0.01F));
        EXPECT_THAT(mirrored.At(point), LooksLike(merged.At(point)));
    }
}

TEST_F(MeshDrawingTest, TextureFollowsItsOffsetAndItsAppliedPixels) {
    const auto stripes = std::make_shared<Texture>(2, 1, ByteColor::From(Color::Red()));
    stripes->SetPixel(1, 0, ByteColor::From(Color::Green()));
    // Without blending between the two texels, each sample is purely one stripe or the other.
    stripes->filter = TextureFilter::Nearest;
    const auto material = std::make_shared<Material>();
    material->main.texture = stripes;
    const Ref<MeshRenderer> own = AddLamp({0, 0, 0}, Color::White());
    own->SetSharedMaterial(material);
    AddLamp({0, 2, 0}, Color::White())->SetSharedMaterial(material);

    own->OwnMaterial()->Slot("MainTexture").offset = {3.5F, 0};
    // Column 52 is about 0.7 across the box, in the right-hand stripe. The offset of 3.5 takes
    // that to 4.2, which repeats as 0.2, in the left-hand one. The upper box still uses the shared
    // material and does not move.
    EXPECT_THAT(Screenshot().At(52, 50), LooksLike(Color::Red()));
    EXPECT_THAT(Screenshot().At(52, 70), LooksLike(Color::Green()));

    // A changed pixel stays in the texture's own memory until Apply, so this shot must still show
    // the old colour.
    stripes->SetPixel(1, 0, ByteColor::From(Color::Blue()));
    EXPECT_THAT(Screenshot().At(52, 70), LooksLike(Color::Green()));
    stripes->Apply();
    EXPECT_THAT(Screenshot().At(52, 70), LooksLike(Color::Blue()));
}

TEST_F(MeshDrawingTest, SkyRunsFromNadirToZenithAndFogMeltsIntoIt) {
    const Ref<Atmosphere> air = Spawn<Atmosphere>();
    air->zenith = Color::Blue();
    air->horizon = Color::Green();
    air->nadir = Color::Red();
    air->sunGlow = Color::Black();
    air->horizonWidth = 20;
    // In perspective the rows of the screen look in different directions, which the sky's colours
    // depend on.
    camera->orthographic = false;
    const Screenshot sky;
    EXPECT_THAT(sky.At(50, 99), LooksLike(Color::Blue()));
    EXPECT_THAT(sky.At(50, 50), LooksLike(Color::Green()));
    EXPECT_THAT(sky.At(50, 0), LooksLike(Color::Red()));

    AddLamp({0, 0, 10.5F}, Color::Black());
    EXPECT_THAT(Middle(), LooksLike(Color::Black()));
    air->fog = 1;
    air->fogEnd = 30;
    // Half of the way from the black box to the green horizon behind it.
    EXPECT_THAT(Middle(), LooksLike({0, 0.5F, 0}, 0.06F));
}

TEST_F(MeshDrawingTest, CutawayFadesWhatHangsOverTheFocus) {
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEuler({90, 0, 0});
    camera->cutaway = {.enabled = true, .height = 2, .fade = 2};
    const Ref<MeshRenderer> roof = AddLamp({}, Color::Red());
    camera->focus = AddLamp({}, Color::Green())->GetTransform();
    // The underside of the roof is half a unit below its centre, at 2, 3 and 4. The fade runs from
    // height 2 to 2 + 2 = 4, so these are its start, its middle and its end.
    for (const auto& [height, seen] :
         {std::pair{2.5F, Color::Red()}, {3.5F, {0.5F, 0.5F, 0}}, {4.5F, Color::Green()}}) {
        roof->GetTransform().SetPosition({0, height, 0});
        EXPECT_THAT(Middle(), LooksLike(seen)) << height;
    }
}

TEST_F(MeshDrawingTest, HigherQualitySmoothsEdges) {
    AddLamp({}, Color::White())->GetTransform().SetEuler({0, 0, 20});
    const auto blendedPixels = [] {
        const Screenshot shot;
        // Whatever is neither pure white nor pure black on the 100 by 100 screen is an edge pixel
        // mixed from both.
        return 10000 - shot.Count(Color::White()) - shot.Count(Color::Black());
    };
    Screenshot::StartDrawing();
    Graphics::SetQuality(Quality::Low);
    EXPECT_EQ(blendedPixels(), 0);
    Graphics::SetQuality(Quality::High);
    EXPECT_GT(blendedPixels(), 15);
}

TEST_F(MeshDrawingTest, CameraDrawsIntoATargetThatCanBeReadAndShown) {
    const Ref<Camera> second = Spawn<Camera>();
    second->GetTransform().SetPosition({50, 0, -10});
    second->orthographic = true;
    second->background = Color::Blue();
    second->target = std::make_shared<RenderTarget>(20, 10);
    // Disabled, the camera draws only when Render is called with it.
    second->SetEnabled(false);
    AddLamp({58.5F, 3.5F, 0}, Color::Red());
    // Nothing is being drawn yet, and Render is refused until StartDrawing has run.
    EXPECT_THROW(Graphics::Render(*second), Core::InvalidOperationError);

    Screenshot::StartDrawing();
    Graphics::Render(*second);
    const std::shared_ptr<Texture> picture = Graphics::Read(*second->target);
    // At one pixel to the unit the target shows x from 40 to 60 and y from -5 to 5, so the box at
    // (58.5, 3.5) covers pixel (18, 8).
    EXPECT_THAT(picture->Pixel(18, 8).ToColor(), LooksLike(Color::Red()));
    EXPECT_THAT(picture->Pixel(1, 1).ToColor(), LooksLike(Color::Blue()));

    AddLamp({}, Color::White())->OwnMaterial()->main.texture = second->target;
    EXPECT_THAT(Middle(), LooksLike(Color::Blue()));
}

TEST_F(MeshDrawingTest, PictureFollowsTheScreenAndSurvivesReleasingAndRestarting) {
    for (int run = 0; run < 2; ++run) {
        RestartLoop();
        Show("- components: [MeshRenderer: {mesh: {$type: QuadMesh}, color: '#f00', glow: 1}]");
        EXPECT_EQ(Screenshot().Count(Color::Red()), 100);
        Graphics::ReleaseUnused();
        Screen::SetSize(60, 200);
        // The scale follows the height: 200 pixels for ten units make the quad 20 by 20, centred
        // at (30, 100). The second run expects 100 pixels again, so the new size must not outlast
        // the restart.
        EXPECT_EQ(Screenshot().Count(Color::Red(), {20, 90, 20, 20}), 400);
    }
}

}  // namespace
}  // namespace Engine
