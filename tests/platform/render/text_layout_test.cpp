/*
 * Arranges short texts in boxes and checks where the letters go, how they are styled and which
 * atlas they are drawn from. Lines sets a text with the fixture's style and hands back what was
 * set, and leaves the layout in place for closer checks of letters, colours and size. Letters and
 * source characters run in parallel, one index for both. The last tests load fonts from asset
 * files and check which paths are refused.
 */
#include "platform/render/text/text_layout.h"

#include "platform/assets/resources.h"
#include "platform/core/text.h"
#include "platform/render/text/typeface.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TextLayoutTest : public Testing::EngineTest {
protected:
    /// The characters as they are set in a box of that width, with "|" before each further line.
    std::string Lines(std::string_view text, float width) {
        layout.Arrange(text, style, Color::White(), {0, 0, width, 100}, 1);
        std::string lines;
        std::optional<float> lastHeight;
        for (std::size_t i = 0; i < layout.Letters().size(); ++i) {
            const char32_t code = layout.Source().Characters()[i].code;
            // Spaces and line ends are left out, which is why the expected texts run together.
            if (code <= U' ') continue;
            const float height = layout.Letters()[i].corners[0].y;
            // Glyphs on one line may differ a little in height, so only a drop of more than 0.8 of
            // the size, 16 at size 20, counts as a new line.
            if (lastHeight && height < *lastHeight - style.size * 0.8F) lines += '|';
            lastHeight = height;
            Core::Text::AppendCodePoint(lines, code);
        }
        return lines;
    }

    TextStyle style{.size = 20};
    TextLayout layout;
};

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndIdeographs) {
    EXPECT_EQ(Lines("one two nine", 90), "onetwo|nine");
    EXPECT_EQ(Lines("one\ntwo", 500), "one|two");
    EXPECT_EQ(Lines("nine-nine", 60), "nine-|nine");
    EXPECT_EQ(Lines("mmmmm", 40), "mm|mm|m");
    // Even a box without width takes one character to a line, so that breaking comes to an end.
    EXPECT_EQ(Lines("ab", 0), "a|b");
    EXPECT_EQ(Lines("你好世界", 65), "你好世|界");
    // Three ideographs of 20 would fit, but the full stop may not begin a line, so the one before
    // it goes down with it.
    EXPECT_EQ(Lines("你好世。界", 65), "你好|世。界");
    style.wrap = false;
    EXPECT_EQ(Lines("one two nine", 90), "onetwonine");
}

TEST_F(TextLayoutTest, AlignmentPutsTheTextAgainstTheSidesOfItsBox) {
    // Heights grow upward. The glyph is about 20 wide, so its centre keeps 10 from either side,
    // and half a line, about 12, from the top or bottom.
    const std::pair<TextAlign, Vector2> cases[] = {
        {TextAlign::TopLeft, {10, 88}}, {TextAlign::Center, {100, 50}}, {TextAlign::BottomRight, {190, 12}}};
    for (const auto& [align, centre] : cases) {
        style.align = align;
        Lines("国", 200);
        const GlyphQuad& quad = layout.Letters()[0];
        EXPECT_LT(Distance((quad.corners[0] + quad.corners[2]) / 2, centre), 2) << static_cast<int>(align);
    }
}

TEST_F(TextLayoutTest, ShrinkingKeepsWordsWhole) {
    style.shrinkToFit = true;
    EXPECT_EQ(Lines("mmmmm", 40), "mmmmm");
    // At full size this word breaks into three lines. It must shrink enough to fit 40, but not
    // much further.
    EXPECT_THAT(layout.Size().x, testing::AllOf(testing::Gt(36), testing::Le(40.01)));
}

TEST_F(TextLayoutTest, TagsNestAndWhatIsNoTagIsText) {
    // Tags take no place among the characters, so index 2 is the c. The last tag is never closed
    // and holds to the end.
    EXPECT_EQ(Lines("<b>a<color=#ff000080>b<size=22>c</size></color></b><i>d", 900), "abcd");
    const std::span<const StyledCharacter> styled = layout.Source().Characters();
    EXPECT_TRUE(styled[2].bold && styled[2].size == 22 && !styled[3].bold && styled[3].italic);
    EXPECT_EQ(layout.Letters()[2].color, (ByteColor{255, 0, 0, 128}));
    EXPECT_EQ(layout.Letters()[3].color, (ByteColor{255, 255, 255, 255}));

    // Unknown names, stray ends and unusable values stay in the text exactly as written.
    for (const std::string text :
         {"1<2", "<>", "</b>", "<u>", "<size=big>", "<size=-1>", "<size=NaN>", "<color=#12>"}) {
        EXPECT_EQ(Lines(text, 900), text);
    }
    EXPECT_EQ(Lines("<<b>x", 900), "<x");
    // Nothing is compared here: an enormous size and a byte that is not valid UTF-8 only have to
    // be got through.
    Lines("<size=1e30>x\xff", 900);
    style.richText = false;
    EXPECT_EQ(Lines("<b>", 900), "<b>");
}

TEST_F(TextLayoutTest, AFullAtlasLeavesEarlierTextsIntact) {
    Lines("A", 100);
    // Holding the page keeps its address from being used again, so that a different pointer below
    // means a different page.
    const std::shared_ptr<Texture> firstPage = layout.Atlas();

    std::string many;
    for (char32_t code = U'一'; code < U'一' + 120; ++code) Core::Text::AppendCodePoint(many, code);
    TextLayout large;
    large.Arrange(many, {.size = 250}, Color::White(), {0, 0, 900, 900}, 1);
    EXPECT_NE(large.Atlas(), firstPage);

    for (const TextLayout* text : {&layout, &large}) {
        const Rect uv = text->Letters()[0].uv;
        const Vector2 middle = uv.Center() * text->Atlas()->Size();
        int ink = 0;
        // Eleven pixels straight down through the middle cross the bar of the A and the single
        // stroke of the ideograph, so the sum is low only if the glyph is gone.
        for (int dy = -5; dy <= 5; ++dy)
            ink += text->Atlas()->Pixel(std::lround(middle.x), std::lround(middle.y) + dy).a;
        EXPECT_GT(ink, 255);
    }
}

TEST_F(TextLayoutTest, AFontThatIsNotInstalledFailsToLoad) {
    WriteAsset("Fonts/Lost.yaml", "$type: Font\nregular: lost/Lost.ttf");
    EXPECT_THAT([] { Resources::Load<Font>("Fonts/Lost"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("lost/Lost.ttf")));
}

TEST_F(TextLayoutTest, AFontPathCannotLeadOutOfTheFontFolders) {
    const std::string installed = "truetype/quicksand/Quicksand-Medium.ttf";
    const Testing::TempFolder outside;
    const std::filesystem::path copy = outside.Path() / "Copy.ttf";
    // The copy is a real font, so a refusal cannot come from a missing or broken file.
    std::filesystem::copy_file("/usr/share/fonts/" + installed, copy);
    // Three steps up lead from the system's font folder to the root, where the full path of the
    // copy carries on.
    const std::string climb = "../../.." + copy.string();
    const std::string backslashed = Core::Text::Replace("truetype/../" + climb, "/", "\\");

    int number = 0;
    for (const std::string& path : {climb, "truetype/../" + climb, backslashed, copy.string()}) {
        const std::string name = "Fonts/Outside" + std::to_string(++number);
        // Single quotes keep YAML from reading the backslashes as escapes.
        WriteAsset(name + ".yaml", "$type: Font\nregular: '" + path + "'");
        EXPECT_THAT([&] { Resources::Load<Font>(name); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("'" + path + "' is not a path inside")));
    }
    // Stepping up is allowed as long as the path ends inside, and backslashes separate folders as
    // slashes do.
    for (const std::string& path : {"truetype/../" + installed, Core::Text::Replace(installed, "/", "\\")}) {
        const std::string name = "Fonts/Inside" + std::to_string(++number);
        WriteAsset(name + ".yaml", "$type: Font\nregular: '" + path + "'");
        EXPECT_TRUE(Resources::Load<Font>(name)->Main().Has(U'a')) << path;
    }
}

}  // namespace
}  // namespace Engine
