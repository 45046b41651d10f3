/*
 * Loads small scenes from text, draws them and checks UI effects by pixel or by mesh: gradients, a
 * shader-made shadow shape, the grey material and the typewriter reveal. The tests lay out a
 * canvas, change a setting or advance frames with Step, then read a Screenshot or the vertices and
 * indices of CurrentMesh. The grey tests share the static UIGrey::GrayMat, which is not tied to
 * one loop.
 */
#include <string>
#include <tuple>

#include "platform/assets/built_in_assets.h"
#include "platform/scene/time.h"
#include "support/canvas_test.h"
#include "support/screenshot.h"
#include "ui/widgets/gradient.h"
#include "ui/widgets/typewriting_effect.h"
#include "ui/widgets/ui_grey.h"

namespace {

using namespace Engine;
using Tarn::UI::Gradient;
using Testing::LooksLike;
using Testing::Screenshot;
using EffectsTest = Testing::CanvasTest;

TEST_F(EffectsTest, EachGradientRunsTheWayThatItIsNamed) {
    LoadCanvas(
        "    - {name: Box, components: [@(0, 0, 200, 200), Image, Gradient: {StartColor: '#f00', "
        "EndColor: '#00f'}]}");
    const Ref<Gradient> gradient = Find<Gradient>("Box");
    const Color start = Color::Red();
    const Color end = Color::Blue();
    const Color mid(0.5F, 0, 0.5F);
    // The corners go round from low x, high y, and each row of colours below follows that order.
    // LeftBank, for example, starts at the first corner and ends at the opposite third one, so the
    // two between them show the even mix.
    const std::array<Vector2, 4> corners{{{1, 198}, {198, 198}, {198, 1}, {1, 1}}};
    using enum Gradient::GradientType;
    const std::pair<Gradient::GradientType, std::array<Color, 4>> cases[] = {{Vertical, {start, start, end, end}},
                                                                             {Horizontal, {end, start, start, end}},
                                                                             {LeftBank, {start, mid, end, mid}},
                                                                             {RightBank, {mid, start, mid, end}}};
    for (const auto& [type, colors] : cases) {
        gradient->Type = type;
        gradient->Invalidate();
        const Screenshot shot;
        for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_THAT(shot.At(corners[i]), LooksLike(colors[i]));
    }
    // With the effect off, the Image falls back to its own white.
    gradient->SetEnabled(false);
    EXPECT_THAT(Screenshot().At(100, 100), LooksLike(Color::White()));
}

TEST_F(EffectsTest, AGradientBlendsWithTheGraphicsColourAndAlpha) {
    // The graphic is (102, 51, 255, 128). Override keeps the gradient's colour and scales its
    // alpha: 102 * 128 / 255 = 51. Additive clamps 102 + 200 to 255, and its alpha is (128 + 102)
    // * 128 / 255 = 115. Multiply gives 102 * 200 / 255 = 80, and its alpha takes the graphic's
    // 128 twice, which leaves 26.
    const std::pair<std::string, ByteColor> cases[] = {{"Override", {200, 100, 0, 51}},
                                                       {"Override, UseGraphicAlpha: false", {200, 100, 0, 102}},
                                                       {"Additive", {255, 151, 255, 115}},
                                                       {"Multiply", {80, 20, 0, 26}}};
    for (const auto& [mode, expected] : cases) {
        LoadCanvas(
            "    - {name: Box, components: [Image: {color: '#6633ff80'}, "
            "Gradient: {StartColor: [200, 100, 0, 102], BlendMode: " +
            mode + "}]}");
        EXPECT_EQ(Find<Graphic>("Box")->CurrentMesh().vertices.at(0).color, expected) << mode;
    }
}

TEST_F(EffectsTest, AShaderShapesAShadowFromTheScaledExtent) {
    // Half of uv2 is the offset from the centre of the shape, which the scale stretches to 400 by
    // 100. The blot therefore sits at (200 + 150, 50 + 25) = (350, 75), and its radius of 20
    // covers about 1257 pixels.
    WriteAsset("Shaders/Blot.glsl",
               "vec4 Shade() { return distance(uv2 / 2.0, vec2(150, 25)) < 20.0 ? vec4(0, 0, 0, 1) : color; }");
    LoadCanvas(R"(
    - scale: [2, 1, 1]
      components: [@(0, 0, 200, 100), Image: {material: {shader: Shaders/Blot}}, ShadowImage: {enabled: false}]
    - components: [Empty4Raycast, ShadowImage]
)");
    const Screenshot shot;
    EXPECT_NEAR(shot.Count(Color::Black(), {0, 0, 400, 100}), 1257, 30);
    EXPECT_THAT(shot.At(350, 75), LooksLike(Color::Black()));
}

TEST_F(EffectsTest, GreyTakesTheColourOutUntilItIsLifted) {
    LoadCanvas("    - {name: Box, components: [@(0, 0, 100, 100), Image: {color: '#0f0'}]}");
    EXPECT_TRUE(UIGrey::GrayMat);
    Graphic& box = *Find<Graphic>("Box");
    UIGrey::SetGreyMaterail(box, true);
    EXPECT_TRUE(UIGrey::IsGrey(box));
    // Grey is the weighted brightness of the colour, and pure green has a weight of 0.587.
    EXPECT_THAT(Screenshot().At(50, 50), LooksLike({0.587F, 0.587F, 0.587F}));

    const auto own = std::make_shared<Material>();
    UIGrey::SetGreyMaterail(box, false, own);
    EXPECT_EQ(box.GetMaterial(), own);
    EXPECT_FALSE(UIGrey::IsGrey(box));
    EXPECT_THAT(Screenshot().At(50, 50), LooksLike(Color::Green()));
}

TEST_F(EffectsTest, AMissingGreyShaderIsLoggedOnceAfterTheFirstScene) {
    WriteAsset("project.yaml", "name: Bare");
    LoopSettings bare = loop->Settings();
    // Only the first asset folder stays, so the lookup of the grey shader fails in the new loop.
    bare.assetFolders.resize(1);
    // The old loop must be gone before the next is built; a plain assignment would construct the
    // new one while the old still lived.
    loop.reset();
    loop = std::make_unique<Loop>(bare, ReadProjectSettings(bare.assetFolders));
    UIGrey::GrayMat = nullptr;
    LoadSceneText("objects: []");
    LoadSceneText("objects: []");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("没有找到UI/Default-Grey，你是否移除了它?"));
    // A material is set even when the shader is missing. It is taken out again so that this one
    // does not stay behind in the static.
    EXPECT_TRUE(std::exchange(UIGrey::GrayMat, nullptr));
}

TEST_F(EffectsTest, TypewritingRevealsOneCharacterAStepInScaledTime) {
    LoadCanvas(
        "    - {name: Line, components: [@(0, 0, 600, 90), Text: {text: 你好 there, color: '#f00'}, "
        "TypewritingEffect]}");
    const Ref<TypewritingEffect> effect = Find<TypewritingEffect>("Line");
    const auto drawn = [&] { return Find<Text>("Line")->CurrentMesh().indices.size() / UiMesh::kIndicesPerQuad; };
    EXPECT_EQ(Screenshot().Count(Color::Red()), 0);

    // Two of these frames make one step, so four frames show two characters. The text has eight
    // characters, although the first two take three bytes each in UTF-8.
    frameTime = 0.13;
    Step(4);
    EXPECT_EQ(drawn(), 2);
    EXPECT_GT(Screenshot().Count(Color::Red()), 0);
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(effect->CurrentNum(), 2);

    // A frame now spans several steps' worth of time but still reveals one character: 2 + 6 = 8.
    // The effect ends one step after the last character, not with it.
    Time::SetScale(10);
    Step(6);
    EXPECT_EQ(drawn(), 8);
    EXPECT_TRUE(effect->isShowing());
    Step();
    EXPECT_FALSE(effect->isShowing());

    effect->StartWriting();
    EXPECT_EQ(drawn(), 0);
    effect->StopWriting();
    EXPECT_EQ(drawn(), 8);
}

// In the third case the unknown tag is drawn as text: x, a blank, five characters for the tag and
// y make 8. Without rich text, the tags of the last case count in full.
TEST_F(EffectsTest, TypewritingEndsWithTheLastQuadThatTheTextDraws) {
    // The canvas draws one quad for each character outside the tags, blanks included.
    const std::tuple<std::string, bool, std::size_t> cases[] = {{"<color=#ff0000ff>ab</color> c", true, 4},
                                                                {"Last tile!", true, 10},
                                                                {"<b>x</b> <bad>y", true, 8},
                                                                {"<b>x</b>", false, 8}};
    frameTime = 0.26;  // Just over the default time to a step, so that every frame takes one.
    for (const auto& [text, rich, quads] : cases) {
        SCOPED_TRACE(text);
        LoadCanvas("    - {name: Line, components: [@(0, 0, 600, 90), Text: {text: '" + text +
                   "', color: '#00f', richText: " + (rich ? "true" : "false") + "}, TypewritingEffect]}");
        const Ref<TypewritingEffect> effect = Find<TypewritingEffect>("Line");
        const auto drawn = [&] { return Find<Text>("Line")->CurrentMesh().indices.size() / UiMesh::kIndicesPerQuad; };
        ASSERT_EQ(drawn(), 1);  // The frame that loads it takes the first step.
        int blueBeforeLast = 0;
        for (std::size_t shown = 2; shown <= quads; ++shown) {
            // Each text ends in a visible blue character, so the last step must add blue pixels; a
            // count that ran past the drawn quads would add none.
            if (shown == quads) blueBeforeLast = Screenshot().Count(Color::Blue());
            Step();
            EXPECT_EQ(drawn(), shown);
            EXPECT_EQ(effect->CurrentNum(), static_cast<int>(shown));
            EXPECT_TRUE(effect->isShowing());
        }
        EXPECT_GT(Screenshot().Count(Color::Blue()), blueBeforeLast);
        Step();
        EXPECT_FALSE(effect->isShowing());
        EXPECT_EQ(drawn(), quads);

        // StopWriting must settle on the number of quads, not on the length of the text with its
        // tags.
        effect->StartWriting();
        effect->StopWriting();
        EXPECT_EQ(effect->CurrentNum(), static_cast<int>(quads));
        EXPECT_EQ(drawn(), quads);
    }
}

}  // namespace
