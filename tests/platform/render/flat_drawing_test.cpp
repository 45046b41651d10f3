#include "platform/render/drawing_test.h"
#include "platform/render/flat_list.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace Engine {
namespace {

using namespace Testing;

class FlatDrawingTest : public DrawingTest {
protected:
    void SetUp() override { Show(""); }

    /// One unit wide.
    Ref<SpriteRenderer> AddSprite(float z, Color color) {
        const Ref<SpriteRenderer> renderer = Spawn<SpriteRenderer>();
        renderer->GetTransform().SetPosition({0, 0, z});
        renderer->sprite = white_;
        renderer->color = color;
        return renderer;
    }

private:
    std::shared_ptr<Sprite> white_ =
        std::make_shared<Sprite>(std::make_shared<Texture>(100, 100, ByteColor::From(Color::White())));
};

TEST_F(FlatDrawingTest, SpritesSortByLayerThenOrderThenDistance) {
    const Ref<SpriteRenderer> red = AddSprite(0, Color::Red());
    const Ref<SpriteRenderer> green = AddSprite(1, Color::Green());
    EXPECT_THAT(Middle(), LooksLike(Color::Red()));
    green->sortingOrder = 1;
    EXPECT_THAT(Middle(), LooksLike(Color::Green()));
    red->sortingLayer = SortingLayer::Named("drag");
    EXPECT_THAT(Middle(), LooksLike(Color::Red()));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_THROW(SortingLayer::Named("missing"), Core::ArgumentError);
}

TEST_F(FlatDrawingTest, GroupSortsAsOneAndKeepsItsInnerOrder) {
    const Ref<SortingGroup> group = Spawn<SortingGroup>();
    for (const auto& [color, order] : {std::pair{Color::Red(), 9}, {Color::Blue(), 8}}) {
        const Ref<SpriteRenderer> member = AddSprite(0, color);
        member->sortingOrder = order;
        member->GetTransform().SetParent(group->GetTransform());
    }
    AddSprite(0, Color::Green())->sortingOrder = 1;
    EXPECT_THAT(Middle(), LooksLike(Color::Green()));
    group->sortingOrder = 2;
    EXPECT_THAT(Middle(), LooksLike(Color::Red()));
}

TEST_F(FlatDrawingTest, SpritesBlendAndNearerMeshesHideThem) {
    Show("- components: [MeshRenderer: {mesh: {$type: QuadMesh}, color: '#f00', glow: 1}]");
    AddSprite(1, Color::Blue());
    const Ref<SpriteRenderer> veil = AddSprite(-1, Color::Green().WithAlpha(0.5F));
    EXPECT_THAT(Middle(), LooksLike({0.5F, 0.5F, 0}));
    veil->OwnMaterial()->blend = Blend::Additive;
    EXPECT_THAT(Middle(), LooksLike({1, 0.5F, 0}));
}

TEST_F(FlatDrawingTest, LabelIsCentredUprightAndFollowsItsTextAndColour) {
    Show("- {name: Name, components: [TextLabel: {text: L, height: 6, color: '#0f0'}]}");
    const Ref<TextLabel> label = Find<TextLabel>("Name");
    const Screenshot letter;
    const int bottomRight = letter.Count(Color::Green(), {52, 0, 48, 50});
    EXPECT_GT(bottomRight, 20);
    EXPECT_GT(letter.Count(Color::Green(), {0, 50, 48, 50}), 20);
    EXPECT_EQ(letter.Count(Color::Green(), {52, 50, 48, 50}), 0);

    label->SetText("口");
    label->color = Color::White();
    label->SetOutline(Color::Red());
    const Screenshot outlined;
    EXPECT_GT(outlined.Count(Color::White(), {52, 50, 48, 50}), 20);
    EXPECT_GT(outlined.Count(Color::Red()), 100);

    label->color.a = 0;
    EXPECT_EQ(Screenshot().Count(Color::Black()), 10000);
}

TEST_F(FlatDrawingTest, OverlayLiesOnTopInOrderOfSubmissionAndIsClipped) {
    struct Bars : Painter {
        void PaintOverlay(FlatList& list) override {
            list.Begin({}, {}, {}, Color::Red());
            list.AddRect({0, 40, 100, 20});
            list.Begin({.clip = Rect{10, 0, 20, 100}}, {}, {}, Color::Green());
            list.AddRect({0, 40, 100, 20});
        }
    } bars;
    AddSprite(0, Color::Blue())->sortingOrder = 99;
    const Screenshot shot;
    EXPECT_EQ(shot.Count(Color::Green(), {10, 40, 20, 20}), 400);
    EXPECT_EQ(shot.Count(Color::Red()), 1600);
}

// Drawn at a fifth of its size, each pixel of the screen falls on the middle of one square of the board, so only
// smaller levels give the even mix. The odd sides on the way down have to make a complete set of levels too.
TEST_F(FlatDrawingTest, MipmapsKeepAFineBoardEvenWhenDrawnSmall) {
    auto board = std::make_shared<Texture>(50, 50);
    for (int y = 0; y < board->Height(); ++y) {
        for (int x = 0; x < board->Width(); ++x)
            board->SetPixel(x, y, ByteColor::From((x + y) % 2 ? Color::Red() : Color::Blue()));
    }
    board->mipmaps = true;
    const auto sprite = std::make_shared<Sprite>(board);
    sprite->pixelsPerUnit = 50;
    AddSprite(0, Color::White())->sprite = sprite;
    const Screenshot shot;
    const Color purple{0.5F, 0, 0.5F};
    for (const int x : {46, 50, 53}) {
        for (const int y : {46, 50, 53}) EXPECT_THAT(shot.At(x, y), LooksLike(purple)) << x << ", " << y;
    }
}

TEST_F(FlatDrawingTest, OwnShaderGetsItsUniformsAndABrokenOneIsReportedOnce) {
    WriteAsset("Shaders/Mix.glsl", R"(uniform float amount; uniform vec4 other; uniform sampler2D mask;
        vec4 Shade() { return mix(color, other, amount) + vec4(Sample(mask, uv).rgb, 0.0); })");
    WriteAsset("Shaders/Broken.glsl", "vec4 Shade() { return nonsense; }");
    Material& material = *AddSprite(0, Color::Red())->OwnMaterial();
    material.shader = Shader::Find("Mix");
    material.numbers["amount"] = 0.25F;
    material.colors["other"] = Color::Green();
    material.Slot("mask").texture = std::make_shared<Texture>(1, 1, ByteColor{0, 0, 128, 128});
    EXPECT_THAT(Middle(), LooksLike({0.75F, 0.25F, 0.5F}));

    material.shader = Shader::Find("Broken");
    Middle();
    EXPECT_THAT(Middle(), LooksLike(Color::Red()));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

}  // namespace
}  // namespace Engine
