/*
 * Checks tweens that write to components such as images, sliders, rectangles and labels. They
 * start in three ways: by a static Begin on an object, by the Tween facade on a component, or by
 * Play on a tween placed by hand. Step advances time by a fixed amount, four steps to a second, so
 * expected values are quarters of the way; tests that count pixels use Play with a longer time
 * instead.
 */
#include "platform/canvas/button.h"
#include "support/screenshot.h"
#include "tween_fixture.h"
#include "ui/tween/queue_tweens.h"

namespace Tarn::UI::Tween {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::Text;
using ComponentTweenTest = TweenFixture;

TEST_F(ComponentTweenTest, BeginAddsTheCompanionAndClampsTheEndWhereTheFacadeDoesNot) {
    const Ref<Image> image = Spawn<Image>();
    image->SetColor({0.25F, 0.5F, 0.75F, 0});
    const Ref<Engine::Slider> slider = Spawn<Engine::Slider>();
    slider->SetRange(0, 10);
    const Ref<Engine::Scrollbar> scrollbar = Spawn<Engine::Scrollbar>();

    // Begin limits the end to the component's range, so the alpha runs from 0 to 1 and the slider
    // from 0 to 10, both halfway after two steps. The facade keeps 1.5, and half of that is 0.75.
    TweenAlpha::Begin(image->Owner(), 1.5F, 1);
    TweenSlider::Begin(slider->Owner(), 12, 1);
    Tween::Scrollbar(scrollbar, 1.5F, 1);
    TweenVolume::Begin(object, -1, 1);
    // The curve reaches 1 only at time 2, so half the duration gives a factor of 0.25 and an alpha
    // of 1 - 0.25 = 0.75.
    const auto fade =
        TweenCanvasGroupAlpha::Begin(object, 0, 1, std::make_shared<Engine::Curve>(Engine::Curve::Line(0, 0, 2, 1)));
    Step(2);
    EXPECT_EQ(image->GetColor(), Color(0.25F, 0.5F, 0.75F, 0.5F));
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_EQ(scrollbar->Value(), 0.75F);
    EXPECT_EQ(object->GetComponent<Engine::AudioSource>()->volume, 0.5F);
    EXPECT_EQ(object->GetComponent<Engine::UiGroup>()->Alpha(), 0.75F);
    EXPECT_FALSE(TweenManager::Ins()->GetComponent<Engine::Scrollbar>());

    // The tween of the destroyed image is stepped on without its target, and the fade is gone once
    // its time has passed.
    Engine::DestroyNow(image);
    Step(3);
    EXPECT_FALSE(fade);
}

// Width and height tweens overlap here, so each must read the other side afresh instead of writing
// back an old value. After four steps the width is done at 200 while the height is halfway from 40
// to 0.
TEST_F(ComponentTweenTest, EachSideOfARectangleMovesAlone) {
    const Ref<Engine::UiRect> rect = object->AddComponent<Engine::UiRect>();
    rect->SetExtraSize({100, 40});
    const Ref<TweenWidth> width = TweenWidth::Begin(object, 200, 1);
    Step(2);
    EXPECT_EQ(rect->ExtraSize(), Engine::Vector2(150, 40));
    Tween::Height(rect, 0, 1);
    Step(2);
    EXPECT_EQ(rect->ExtraSize(), Engine::Vector2(200, 20));
    Step(2);
    TweenSize::Begin(object, {0, 8}, 1);
    Step();
    // One step of four from (200, 0) towards (0, 8) gives (150, 2).
    EXPECT_EQ(rect->ExtraSize(), Engine::Vector2(150, 2));
    // The finished width tween is still on the object, and Begin takes it up again.
    EXPECT_EQ(TweenWidth::Begin(object, 0, 1), width);
}

TEST_F(ComponentTweenTest, ColourTweensFindTheirTargets) {
    // The object carries a sprite and a label. A tween without a given target picks the label,
    // although the sprite was added first; only the facade call below reaches the sprite.
    const auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    const Ref<Text> label = object->AddComponent<Text>();
    const Ref<TweenColor> placed = object->AddComponent<TweenColor>();
    placed->To = Color::Red();
    placed->Play();

    const Ref<Engine::Button> button = Spawn<Engine::Button>();
    const Ref<TweenColorBlock> block = button->Owner().AddComponent<TweenColorBlock>();
    // Only the chosen colour of the button's block may change, so the normal colour is checked as
    // well.
    block->ColorBlockType = ColorBlockType::PressedColor;
    block->To = Color::Green();
    block->Play();

    const Ref<Engine::TextLabel> sign = Spawn<Engine::TextLabel>();
    const Ref<TweenQueueColor> queue = sign->Owner().AddComponent<TweenQueueColor>();
    queue->Params = {Color::Red(), Color::Blue()};
    queue->Play();

    Step(4);
    EXPECT_EQ(label->GetColor(), Color::Red());
    EXPECT_EQ(sprite->color, Color::White());
    EXPECT_EQ(button->Colors().pressed, Color::Green());
    EXPECT_EQ(button->Colors().normal, Color::White());
    EXPECT_EQ(sign->color, Color::Blue());

    Tween::Color(sprite, Color::Black(), 1);
    Step(2);
    EXPECT_EQ(sprite->color, Color(0.5F, 0.5F, 0.5F));
    EXPECT_EQ(label->GetColor(), Color::Red());
}

// Comparing with the area first counted in red shows that the whole swatch changed colour, with no
// pixel left behind. The queue passes through its colours and stays on the last.
TEST_F(ComponentTweenTest, ColourTweensChangeThePixels) {
    LoadSceneText(R"(
objects:
  - components: [Canvas]
    children: [{name: Swatch, components: [{Image: {color: "#ff0000"}}]}]
)");
    const Ref<Image> image = Find<Image>("Swatch");
    const int area = Screenshot().Count(Color::Red());
    ASSERT_GT(area, 1000);
    Tween::Color(image, Color::Blue(), 1);
    Play(2s);
    EXPECT_EQ(Screenshot().Count(Color::Blue()), area);

    const Ref<TweenQueueColor> queue = image->Owner().AddComponent<TweenQueueColor>();
    queue->Params = {Color::Blue(), Color::Red(), Color::Green()};
    queue->Play();
    Play(2s);
    EXPECT_EQ(Screenshot().Count(Color::Green()), area);
}

// The results fit a count in UTF-16 units: the text has four, two of them for the emoji. Half of
// the time would cut the emoji in two, so it is held back until the third step.
TEST_F(ComponentTweenTest, TextIsRevealedByWholeCharactersFromTheFirstText) {
    const Ref<Text> label = Spawn<Text>();
    label->SetText("a\U0001F600\u4E2D");
    label->Owner().AddComponent<TweenText>()->To = 1;
    label->GetComponent<TweenText>()->Play();
    for (const char* shown : {"a", "a", "a\U0001F600", "a\U0001F600\u4E2D"}) {
        Step();
        EXPECT_EQ(label->GetText(), shown);
        // Text written from outside must not become the new source; each step reveals the text
        // found at the start.
        label->SetText("changed");
    }
}

TEST_F(ComponentTweenTest, APooledTextTweenTakesNewTextsButRemembersOneThatItHid) {
    // The duration equals one step, so each call returns the finished state.
    const auto reveal = [this](const Ref<Text>& label, float from, float to) {
        Tween::Text(label, from, to, 0.25F);
        Step();
        return label->GetText();
    };
    const Ref<Text> first = Spawn<Text>();
    const Ref<Text> second = Spawn<Text>();
    first->SetText("hello");
    second->SetText("world");
    EXPECT_EQ(reveal(first, 0, 0.5F), "he");
    // This hides "world" completely, so the next call has only an empty label to read and must
    // remember the text. An end of 2 shows no more than the whole text.
    EXPECT_EQ(reveal(second, 1, 0), "");
    EXPECT_EQ(reveal(second, 0, 2), "world");
    // A text that the tween did not write itself replaces the remembered one.
    second->SetText("again");
    EXPECT_EQ(reveal(second, 0, 1), "again");
}

}  // namespace
}  // namespace Tarn::UI::Tween
