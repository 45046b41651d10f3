/*
 * Drives the components that follow the current language and checks what they leave on their
 * neighbours: the text of a label, the picture drawn or which child is active. Each test loads a
 * small canvas and then switches the language, to which enabled components react at once. Entries
 * are written both as maps and as short lists.
 */
#include "ui/local/localized_components.h"

#include "platform/canvas/button.h"
#include "support/canvas_test.h"
#include "support/player.h"
#include "support/screenshot.h"

namespace Tarn::Local {
namespace {

using enum LanguageEnum;
using Engine::Color;
using Engine::Text;
using Localization::SetLanguage;
using testing::FieldsAre;

// Adds two lookups by object name. IsOn relies on FindObject giving nothing for an inactive
// object.
class LocalizedComponentsTest : public Testing::CanvasTest {
protected:
    std::string Shown(const std::string& label) { return Find<Text>(label)->GetText(); }
    static bool IsOn(const std::string& name) { return static_cast<bool>(Engine::FindObject(name)); }
};

TEST_F(LocalizedComponentsTest, PressingAButtonChangesWhatIsDrawn) {
    WritePicture("Red", Engine::Texture(2, 2, {255, 0, 0, 255}));
    WritePicture("Green", Engine::Texture(2, 2, {0, 255, 0, 255}));
    SetLanguage(EN_US);
    LoadCanvas(R"(
    - name: Flag
      components:
        - @(0, 0, 100, 100)
        - Image
        - Button
        - LocalizedImage: {Languages: [{Language: EN_US, Value: Red}, {Language: JA_JP, Value: Green}]}
    - name: Greeting
      components:
        - @(100, 0, 600, 100)
        - Text: {fontSize: 64, color: "#ffff00"}
        - LocalizedTextDic: {Key: TEST_KEY_1}
)");
    Find<Engine::Button>("Flag")->onClick.Add([] { SetLanguage(JA_JP); });
    // Taken before the click, since a screenshot keeps the state of its moment; the second one
    // follows the click. The click at (50, 50) falls within the button's 100 by 100 area.
    const Testing::Screenshot english;
    Testing::Player::Click({50, 50});
    const Testing::Screenshot japanese;

    EXPECT_EQ(Shown("Greeting"), "こんにちは！");
    EXPECT_THAT(english.At(50, 50), Testing::LooksLike(Color::Red()));
    EXPECT_GT(japanese.At(50, 50).g, 0.7F);
    // Only the longer greeting reaches this far to the left.
    const Engine::Rect margin(100, 0, 180, 100);
    EXPECT_EQ(english.Count({1, 1, 0}, margin), 0);
    EXPECT_GT(japanese.Count({1, 1, 0}, margin), 50);
}

TEST_F(LocalizedComponentsTest, AListedValueIsKeptWithoutAnEntryAndCatchesUpWhenEnabled) {
    SetLanguage(EN_US);
    LoadCanvas(R"(
    - name: Plain
      components:
        - Text
        - LocalizedText: {Languages: [[EN_US, Go], [EN_US, Second], [ZH_CN, 走]]}
    - name: Styled
      components:
        - Text
        - LocalizedTextComplex: {Languages: [{Language: ZH_CN, Value: {Text: 停, Font: Fonts/Default, Size: 51}}]}
)");
    // Japanese has no entry, so the text stays. It is "Go" and not "Second" because the first of
    // two entries for a language wins.
    SetLanguage(JA_JP);
    EXPECT_EQ(Shown("Plain"), "Go");

    // While disabled the component misses the change to Chinese, and it catches up on being
    // enabled, without another switch.
    Find<LocalizedText>("Plain")->SetEnabled(false);
    SetLanguage(ZH_CN);
    EXPECT_EQ(Shown("Plain"), "Go");
    Find<LocalizedText>("Plain")->SetEnabled(true);
    EXPECT_EQ(Shown("Plain"), "走");

    const auto styled = Find<LocalizedTextComplex>("Styled");
    // Reset fills the list up to one entry for each of the four languages. The new Japanese entry
    // carries the same text and size as the one listed for Chinese, the language now current.
    styled->Reset();
    ASSERT_EQ(styled->Languages.size(), 4);
    EXPECT_EQ(styled->Languages.back().Language, JA_JP);
    EXPECT_THAT(styled->Languages.back().Value, FieldsAre("停", testing::NotNull(), 51));

    // The copy must follow the language by itself, so the switch comes after the cloning.
    const auto copy = Engine::Clone(Find<LocalizedText>("Plain"));
    SetLanguage(EN_US);
    EXPECT_EQ(copy->GetComponent<Text>()->GetText(), "Go");
}

TEST_F(LocalizedComponentsTest, AMissingKeyShowsTheDefaultOrANote) {
    SetLanguage(EN_US);
    // Set before the canvas loads, because the components look up their key while loading. An
    // empty text that was found leaves the label alone, unlike a missing key, which shows the
    // default or else the coloured note.
    Localization::SetText(EN_US, "blank", "");
    LoadCanvas(R"(
    - {name: Note, components: [Text, LocalizedTextDic: {Key: abc}]}
    - {name: Default, components: [Text, LocalizedTextDic: {Key: abc, Default: Soon}]}
    - {name: Blank, components: [Text: {text: Before}, LocalizedTextDic: {Key: blank}]}
)");
    EXPECT_EQ(Shown("Note"),
              "<color=#ffeb04ff>Key </color><color=#ff0000ff>abc</color><color=#ffeb04ff> not found!</color>");
    EXPECT_EQ(Shown("Default"), "Soon");
    EXPECT_EQ(Shown("Blank"), "Before");
}

// Two languages share one object. In Chinese the ZH_TW entry does not match but names the same
// child, so switching off the objects of other entries must not hide it. Without an entry, as in
// Japanese, both children are off.
TEST_F(LocalizedComponentsTest, OnlyTheObjectOfTheLanguageIsActive) {
    SetLanguage(ZH_CN);
    LoadCanvas(R"(
    - name: Logo
      components:
        - LocalizedTransform: {Languages: [[ZH_CN, $self/Chinese], [ZH_TW, $self/Chinese], [EN_US, $self/English]]}
      children: [name: Chinese, name: English]
)");
    EXPECT_TRUE(IsOn("Chinese") && !IsOn("English"));
    SetLanguage(EN_US);
    EXPECT_TRUE(!IsOn("Chinese") && IsOn("English"));
    SetLanguage(JA_JP);
    EXPECT_TRUE(!IsOn("Chinese") && !IsOn("English"));
}

}  // namespace
}  // namespace Tarn::Local
