/*
 * Checks rich text tags first as strings and then as drawn pixels. The string tests fix how values
 * are limited and how tags nest; the label test feeds the same markup to a real text component and
 * counts pixels of one colour.
 */
#include "ui/markup/markup.h"

#include "platform/canvas/text.h"
#include "support/canvas_test.h"
#include "support/screenshot.h"
#include "ui/markup/markup_extension.h"

namespace Tarn::UI::Markup {
namespace {

using Engine::Color;
using MarkupExtension::ToMarkup;

// Colour channels are multiplied by 255 and cut, so 0.5 gives 127, or 7f. They are not clamped: 2
// gives 510, written 1fe, and -1 gives -255, written as the 32-bit ffffff01. Sizes and material
// numbers do have lower limits, but a quad with a material number keeps size -1 where one with a
// name raises it to 0.
TEST(MarkupTest, TagsAreWrittenWithTheirLimits) {
    const std::pair<MarkupAdapter, std::string> cases[] = {
        {Markup::Yellow, "<color=#ffea04ff>x</color>"},
        {Markup::Gray, "<color=#7f7f7fff>x</color>"},
        {Markup::Color({2, -1, 0, 0}), "<color=#1feffffff010000>x</color>"},
        {Markup::Size(0), "<size=1>x</size>"},
        {Markup::Material(-3), "<material=0>x</material>"},
        {Markup::Quad(-1, -1, 0, 0.5F, 1, 1.0F / 3),
         "<quad material=0 size=-1 x=0 y=0.5 width=1 height=0.3333333>x</quad>"},
        {Markup::Quad("star", -1, 0, 0, 1, 1), "<quad name=star size=0 x=0 y=0 width=1 height=1>x</quad>"}};
    for (const auto& [markup, expected] : cases) EXPECT_EQ(markup.ToString("x"), expected);
}

// Pairs are applied in list order, each around the result so far, so the last one ends up
// outermost. An empty list returns the text unchanged, and a null value throws.
TEST(MarkupTest, TheFirstPairIsTheInnermost) {
    EXPECT_EQ(ToMarkup("x", {Markup::Red, Markup::Blod}), "<b><color=#ff0000ff>x</color></b>");
    EXPECT_EQ(Markup::Create("x", {}), "x");
    EXPECT_EQ(ToMarkup(12, Color(0.5F, 0.5F, 0.5F, 0.5F)), "<color=#7f7f7f7f>12</color>");
    EXPECT_THROW(ToMarkup(nullptr, Color::Red()), Core::NullReferenceError);
}

using MarkupLabelTest = Testing::CanvasTest;

TEST_F(MarkupLabelTest, ALabelRendersMarkupAsStyles) {
    WritePicture("star", Engine::Texture(4, 4, {0, 255, 0, 255}));
    LoadCanvas(R"(
    - name: Label
      components:
        - UiRect: {stretch: true}
        - Text: {fontSize: 80, pictures: [star], materials: [{color: "#0000ff"}, {texture: star}]}
)");
    const Core::Ref<Engine::Text> label = Find<Engine::Text>("Label");
    // Sets the label, draws it and counts the pixels of the colour. Tags shown as letters would
    // add to the count.
    const auto ink = [&](const std::string& text, const std::vector<MarkupAdapter>& markups, Color color) {
        label->SetText(ToMarkup(text, markups));
        return Testing::Screenshot().Count(color);
    };
    const int plain = ink("H", {}, Color::White());
    ASSERT_GT(plain, 300);
    EXPECT_EQ(ink("H", {Markup::Red}, Color::Red()), plain);
    EXPECT_EQ(ink("H", {Markup::Material(0)}, Color::Blue()), plain);
    EXPECT_GT(ink("H", {Markup::Blod}, Color::White()), plain * 1.2);
    // Twice the font size covers about four times the area; 3.5 leaves room for blended edges.
    EXPECT_GT(ink("H", {Markup::Size(160)}, Color::White()), plain * 3.5);
    // A quad of size 30 is 30 * 30 = 900 pixels, and one of size 20 is 400. The second finds its
    // picture through material 1.
    EXPECT_EQ(ink("", {Markup::Quad("star", 30, 0, 0, 1, 1)}, Color::Green()), 900);
    EXPECT_EQ(ink("", {Markup::Quad(1, 20, 0, 0, 1, 1)}, Color::Green()), 400);

    // Slanting a letter hardly changes its area, so italics are checked on the corners of the
    // layout.
    label->SetText(ToMarkup("H", {Markup::Italic}));
    const auto corners = label->Layout().Letters()[0].corners;
    EXPECT_GT(corners[1].x, corners[0].x + 5);
}

}  // namespace
}  // namespace Tarn::UI::Markup
