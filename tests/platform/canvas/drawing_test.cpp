/*
 * Draws canvases, sprites and text, and counts or samples the pixels of a screenshot. Expected
 * counts follow from the sizes in the YAML, with y growing upward from the bottom left. The
 * ordering tests compare the picture with the pointer hits, so that drawing and input cannot drift
 * apart. The last test looks at cost instead: draw calls and allocations of frames in which little
 * changes.
 */
#include "platform/canvas/text.h"
#include "platform/canvas/ui_events.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "support/allocations.h"
#include "support/canvas_test.h"
#include "support/player.h"
#include "support/screenshot.h"

namespace Engine {
namespace {

using Testing::LooksLike;
using Testing::Screenshot;
using CanvasDrawingTest = Testing::CanvasTest;

// Compares the pixel at the centre of the screen with the first pointer hit there. If nothing is
// hit, at() throws and the test fails.
void ExpectOnTop(const std::string& name, Color color) {
    const Vector2 centre = Screen::Size() / 2;
    EXPECT_THAT(Screenshot().At(centre), LooksLike(color));
    EXPECT_EQ(UiEvents::HitsAt(centre).at(0).object->Name(), name);
}

TEST_F(CanvasDrawingTest, WhatDrawsOnTopGetsThePointer) {
    LoadCanvas(R"(
    - {name: Red, components: [Canvas: {sortingOrder: 5}, Image: {color: "#ff0000"}]}
    - {name: Green, components: [Image: {color: "#00ff00"}]}
    - {name: Blue, components: [Canvas, Image: {color: "#0000ff"}]}
)");
    // Siblings draw in their order, so Blue, the last one, is on top. Red's order of 5 has no
    // effect until its nested canvas overrides the sorting.
    ExpectOnTop("Blue", Color::Blue());
    Find<Transform>("Green")->SetPlaceInParent(2);
    ExpectOnTop("Green", Color::Green());
    Find<Canvas>("Red")->SetOverrideSorting(true);
    ExpectOnTop("Red", Color::Red());
    Find<Canvas>("Blue")->SetOverrideSorting(true);
    // A sorting layer outranks the order within it, so Blue passes Red although Red has the higher
    // order.
    Find<Canvas>("Blue")->SetSortingLayer(SortingLayer::Named("drag"));
    ExpectOnTop("Blue", Color::Blue());
    // Disabling the nested canvas also takes away the image on it, both on the screen and for the
    // pointer.
    Find<Canvas>("Blue")->SetEnabled(false);
    ExpectOnTop("Red", Color::Red());
}

TEST_F(CanvasDrawingTest, RootsSortByOrderAndOverlaysCoverCameraCanvases) {
    LoadSceneText(R"(
objects:
  - {id: eye, components: [Camera]}
  - {name: Red, components: [Canvas, CanvasRaycaster, Image: {color: "#ff0000"}]}
  - {name: Green, components: [Canvas, CanvasRaycaster, Image: {color: "#00ff00"}]}
  - {name: Blue, components: [Canvas: {camera: $eye, sortingOrder: 9}, CanvasRaycaster, Image: {color: "#0000ff"}]}
)");
    // Red and Green have the same order, so the later one wins. Blue's order of 9 does not help
    // it, since a canvas seen by a camera stays below the overlays.
    ExpectOnTop("Green", Color::Green());
    Find<Canvas>("Green")->SetSortingOrder(-1);
    ExpectOnTop("Red", Color::Red());
    FindObject("Red")->SetActive(false);
    FindObject("Green")->SetActive(false);
    ExpectOnTop("Blue", Color::Blue());
}

TEST_F(CanvasDrawingTest, SpritesAndACameraCanvasShareOneOrder) {
    WritePicture("White", Texture(100, 100, {255, 255, 255, 255}));
    LoadSceneText(R"(
objects:
  - {id: eye, position: [0, 0, -10], components: [Camera, SpriteRaycaster]}
  - {name: Red, position: [0, 0, -1], components: [SpriteRenderer: {sprite: White, color: "#ff0000"}]}
  - {name: Green, components: [SpriteRenderer: {sprite: White, color: "#00ff00"}]}
  - {name: Beside, position: [1, 0, -2], components: [SpriteRenderer: {sprite: White}]}
  - {name: Behind, position: [0, 0, -12], components: [SpriteRenderer: {sprite: White}]}
  - {name: Blue, components: [Canvas: {camera: $eye, cameraDistance: 20}, CanvasRaycaster, Image: {color: "#0000ff"}]}
)");
    // The camera looks along positive z from -10. Red at -1 is nearer than Green at 0, and the
    // canvas, 20 away, is at 10. Beside is nearer still but off the centre, and Behind is at the
    // camera's back, so neither may be drawn or hit there.
    ExpectOnTop("Red", Color::Red());
    // An explicit order beats the distance: Green at 1 covers the nearer Red, and then Blue at 2
    // covers both from farthest away.
    FindObject("Green")->AddComponent<SortingGroup>()->sortingOrder = 1;
    ExpectOnTop("Green", Color::Green());
    Find<Canvas>("Blue")->SetSortingOrder(2);
    ExpectOnTop("Blue", Color::Blue());
}

TEST_F(CanvasDrawingTest, FilledImagesShowTheirShare) {
    const struct {
        std::string direction;
        Vector2 inside;
    } cases[] = {{"Right", {10, 50}}, {"Left", {90, 50}},      {"Up", {50, 10}},
                 {"Down", {50, 90}},  {"Clockwise", {95, 95}}, {"CounterClockwise", {5, 95}}};
    for (const auto& [direction, inside] : cases) {
        LoadCanvas("    - components: [@(0, 0, 100, 100), Image: {mode: Filled, fillAmount: 0.25, fillDirection: " +
                   direction + "}]");
        const Screenshot shot;
        // A quarter of 100 by 100 pixels is 2500, whichever way the image fills.
        EXPECT_EQ(shot.Count(Color::White()), 2500) << direction;
        EXPECT_THAT(shot.At(inside), LooksLike(Color::White())) << direction;
    }
}

TEST_F(CanvasDrawingTest, SpritesAreSlicedFittedAndCropped) {
    Texture frame(30, 30, {255, 0, 0, 255});
    // Paints a green square of 10 by 10 into the middle of the red picture, from pixel 10 to 19
    // both ways.
    for (int i = 0; i < 100; ++i) frame.SetPixel(10 + i % 10, 10 + i / 10, {0, 255, 0, 255});
    WritePicture("Frame", frame);
    LoadCanvas(R"(
    - components: [@(0, 0, 300, 100), Image: {mode: Sliced, sprite: {texture: Frame, border: [12, 12, 12, 12]}}]
    - components: [@(400, 0, 300, 30), Image: {keepAspect: true, sprite: Frame}]
    - components: [@(800, 0, 50, 50), TextureImage: {texture: Frame, uvRect: [0.4, 0.4, 0.2, 0.2]}]
)");
    const Screenshot shot;
    // The borders of 12 keep their size, and the outer 10 pixels of each are red. That leaves 300
    // - 20 by 100 - 20 in green.
    EXPECT_EQ(shot.Count(Color::Green(), {0, 0, 300, 100}), 280 * 80);
    // Keeping the aspect shrinks the image to 30 by 30, which is 900 pixels less the 100 green
    // ones.
    EXPECT_EQ(shot.Count(Color::Red(), {400, 0, 300, 30}), 800);
    // The cutout covers pixels 12 to 18 of the picture, all of them green, so it fills the whole
    // 50 by 50.
    EXPECT_EQ(shot.Count(Color::Green(), {800, 0, 50, 50}), 2500);
}

TEST_F(CanvasDrawingTest, GroupsFadeClippersCutAndMaterialsApply) {
    LoadCanvas(R"(
    - components: [@(0, 0, 100, 100), UiGroup: {alpha: 0.5}]
      children: [components: [UiGroup: {alpha: 0.5}, Image]]
    - components: [@(200, 0, 100, 100), RectClipper]
      children:
        - components: [@(60, 70, 100, 100), RectClipper]
          children: [components: [@(-500, -500, 1000, 1000), Image: {material: {color: "#00ff00"}}]]
)");
    const Screenshot shot;
    // Nested groups multiply: 0.5 times 0.5 leaves a quarter of the white over black.
    EXPECT_THAT(shot.At(50, 50), LooksLike({0.25F, 0.25F, 0.25F}));
    // The inner clipper starts 60 to the right and 70 up inside the outer one, so only 40 by 30 is
    // common to both. The image is far larger and fills it.
    EXPECT_EQ(shot.Count(Color::Green()), 40 * 30);
}

TEST_F(CanvasDrawingTest, LatinAndChineseTextDrawWithTheirOutlineAndShadow) {
    LoadCanvas(R"(
    - components: [@(0, 0, 200, 200), Text: {text: T, fontSize: 160}]
    - components: [@(200, 0, 200, 200), Text: {text: 一, fontSize: 160}]
    - components:
        - @(400, 0, 200, 200)
        - Text: {text: 丨, fontSize: 160, outlineWidth: 5, outlineColor: "#f00", shadowColor: "#00f", shadowOffset: [30, 0]}
)");
    const Screenshot shot;
    const auto ink = [&](Rect area) { return shot.Count(Color::White(), area); };
    // The bar of the T is in the upper band and its stem in the lower one, so a letter drawn
    // upside down would fail.
    EXPECT_GT(ink({0, 140, 200, 20}), 3 * ink({0, 60, 200, 20}));
    EXPECT_GT(ink({0, 60, 200, 20}), 100);
    EXPECT_GT(ink({200, 80, 200, 50}), 1000);
    // The character is one level stroke. Equal counts mean that all of its ink is within the
    // middle band.
    EXPECT_EQ(ink({200, 80, 200, 50}), ink({200, 0, 200, 200}));

    EXPECT_THAT(shot.At(500, 100), LooksLike(Color::White()));
    // The shadow is moved 30 to the right of the upright stroke, whose centre is at 500.
    EXPECT_THAT(shot.At(530, 100), LooksLike(Color::Blue()));
    // An outline of 5 on both sides makes 10 red pixels in a row, of which the soft edges may take
    // some.
    EXPECT_NEAR(shot.Count(Color::Red(), {400, 100, 200, 1}), 9, 1);
}

TEST_F(CanvasDrawingTest, TextStaysSharpWhenTheCanvasIsScaledUp) {
    LoadSceneText(R"(
objects:
  - components: [Canvas, ScreenFit: {designSize: [640, 360]}]
    children: [components: [Text: {text: 丨, fontSize: 40}]]
)");
    // This lays the text out at the first screen size, so the growth to three times the design
    // size meets letters that already exist.
    Step();
    Screen::SetSize(1920, 1080);
    const Screenshot shot;
    const Rect row{0, 540, 1920, 1};
    EXPECT_GE(shot.Count(Color::White(), row), 7);
    // Beside pure black and white only two pixels may be mixed, one at each edge of the stroke.
    // Letters stretched from a smaller size would blur over more.
    EXPECT_GE(shot.Count(Color::White(), row) + shot.Count(Color::Black(), row), 1920 - 2);
}

// Cuts the mesh down to its first three quads, which a disabled effect leaves alone. The text must
// have at least three letters, since first() may not ask for more than the span holds.
struct KeepLetters : MeshEffect {
    void Reshape(UiMesh& mesh) override {
        if (!IsActive()) return;
        std::vector<FlatVertex> triangles;
        mesh.ReadTriangles(triangles);
        mesh.SetTriangles(std::span(triangles).first(3 * UiMesh::kIndicesPerQuad));
    }
};

TEST_F(CanvasDrawingTest, AnEffectThatDropsLettersDropsTheirOutlinesToo) {
    LoadCanvas(
        "    - {name: Line, components: [@(0, 0, 400, 90), Text: {text: a b, align: Left, outlineWidth: 2, "
        "outlineColor: '#f00'}]}");
    // The three quads kept later are the a, the space and the b, so the count for "a b" is what
    // the cut text must match. Left alignment keeps those letters in place when the text grows.
    const int expected = Screenshot().Count(Color::Red());
    Find<Text>("Line")->SetText("a bcd");
    const Ref<KeepLetters> effect = FindObject("Line")->AddComponent<KeepLetters>();
    EXPECT_EQ(Screenshot().Count(Color::Red()), expected);
    effect->SetEnabled(false);
    EXPECT_GT(Screenshot().Count(Color::Red()), expected);
}

TEST_F(CanvasDrawingTest, ASteadyFrameIsBatchedAndAllocatesNothing) {
    std::string children;
    for (int i = 0; i < 20; ++i) children += "    - {name: Box, components: [Image, Button]}\n";
    for (int i = 0; i < 20; ++i)
        children += "    - {name: Score, components: [Text: {text: '0123', outlineWidth: 2}]}\n";
    LoadCanvas(children);
    Screenshot::StartDrawing();
    Testing::Player::MoveTo(Screen::Size() / 2);
    // Ten frames let caches and buffers reach their size before anything is counted.
    Step(10);
    // All boxes come before all texts, so each kind can go into one draw call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);

    const Ref<Text> score = Find<Text>("Score");
    const Ref<Graphic> box = Find<Graphic>("Box");
    // Counting starts after the lookups above, so that only the changes and the frames are
    // measured. The new texts use the digits already drawn and are no longer than the first one.
    const Testing::AllocationCounter allocations;
    for (const char* text : {"12", "3210", "3210"}) {
        score->SetText(text);
        box->SetAlpha(box->Alpha() / 2);
        Step();
    }
    // The count is taken before the check, because the test macro may allocate memory itself.
    const std::size_t count = allocations.Count();
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace Engine
