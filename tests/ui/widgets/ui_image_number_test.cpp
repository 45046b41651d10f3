/*
 * Drives a number widget that shows each digit in an image slot of its own, and checks which slots
 * appear, what they show and where they lie on the canvas. Load builds a scene from YAML fields
 * and keeps the widget in `number`, so it has to run before anything else in a test. Slots then
 * reduces the widget's images to a string that can be compared before and after a value is set.
 * The digit arithmetic beneath is tested without a canvas.
 */
#include "ui/widgets/ui_image_number.h"

#include <climits>

#include "support/canvas_test.h"
#include "support/screenshot.h"
#include "ui/widgets/integer_extension.h"

namespace Tarn::UI {
namespace {

using namespace Engine;

class UIImageNumberTest : public Testing::CanvasTest {
protected:
    void Load(const std::string& fields) {
        LoadCanvas("    - {name: Score, components: [@(100, 100, 1000, 400), UIImageNumber: {" + fields + "}]}");
        number = Find<UIImageNumber>("Score");
    }

    /// For each slot its digit, told by the sprite's place in the strip; '.' when it is hidden and ' ' when blank.
    std::string Slots() const {
        std::string slots;
        // Hidden images are included so that each slot keeps its character; without them a
        // right-aligned number would look left-aligned.
        for (const Ref<Image>& image : number->GetComponentsInChildren<Image>(Inactive::Include)) {
            const char undrawn = image->Owner().IsActive() ? ' ' : '.';
            // A digit's sprite starts at 100 times its value, so a rect x of 300 becomes '3'.
            slots += image->IsActive() ? static_cast<char>('0' + image->GetSprite()->rect.x / 100) : undrawn;
        }
        return slots;
    }

    Ref<UIImageNumber> number;
};

TEST(IntegerExtensionTest, CountsAndPicksDigits) {
    using namespace IntegerExtension;
    // The sign is not counted, and INT_MIN is a case of its own because its absolute value does
    // not fit an int.
    EXPECT_THAT((std::array{Length(0), Length(-45), Length(INT_MIN)}), testing::ElementsAre(1, 2, 10));
    // Places count from the leading digit: 0 gives the 3 of 345, and 7, past the end, gives the
    // last digit. A negative number gives a negative digit.
    EXPECT_THAT((std::array{ValueOf(345, 0), ValueOf(345, 7), ValueOf(-345, 1), ValueOf(345, INT_MIN)}),
                testing::ElementsAre(3, 5, -4, 0));
}

// Value starts at 0. Left-aligned digits without padding show it; the others show the scene's NumValue.
TEST_F(UIImageNumberTest, StartsAt0AndShowsEachValueInTheSlotsOfItsAlignment) {
    struct Case {
        int numValue;
        const char* fields;
        const char* created;
        int value;
        const char* shown;
    };
    // Left-aligned numbers may outgrow NumSize, up to nine slots, while right-aligned ones are
    // capped by it: 1234 with NumSize 3 becomes 999. The default size is five, so a padded 42
    // reads 00042 and a right-aligned one ends in the fifth slot. Negative numbers show as 0.
    const Case cases[] = {
        {7, "", "0........", 7, "7........"},
        {1020304, "NumSize: 3", "0........", 1020304, "1020304.."},
        {1234567890, "", "0........", 1234567890, "123456789"},
        {3, "", "0........", -5, "0........"},
        {42, "PadZero: true", "00042....", 7, "00007...."},
        {42, "Horizontal: Right", "...42....", 5, "....5...."},
        {-5, "Horizontal: Right", "....0....", 42, "...42...."},
        {6, "Horizontal: Cneter", "....6....", 0, "....0...."},
        {1234, "Horizontal: Right, NumSize: 3", "999......", 12, ".12......"},
        {8, "Horizontal: Right, NumSize: 50", "........8", 80, ".......80"},
        {8, "UiAtlas: Missing", " ........", 8, " ........"},
    };
    for (const auto& [numValue, fields, created, value, shown] : cases) {
        Load("NumValue: " + std::to_string(numValue) + ", " + fields);
        EXPECT_EQ(Slots(), created) << numValue << ", " << fields;
        EXPECT_EQ(number->Value(), 0);
        EXPECT_EQ(number->NumValue, numValue);

        number->SetValue(value);
        EXPECT_EQ(Slots(), shown) << value << ", " << fields;
        EXPECT_EQ(number->NumValue, number->Value());
    }
    // The row with the missing atlas is still loaded here: the value is kept although no digit can
    // be drawn. A tenth digit is cut from the end.
    EXPECT_EQ(number->Value(), 8);
    number->SetValue(1234567890);
    EXPECT_EQ(number->Value(), 123456789);
    EXPECT_EQ(number->NumValue, 123456789);
}

TEST_F(UIImageNumberTest, TheDigitsLieAtTheEdgesOrAboutTheMiddle) {
    // The rows without a NumValue show 42 once it is set; a centred scene value is centred as it is shown on creation.
    const std::pair<const char*, Rect> cases[] = {{"Horizontal: Left, Vertical: Top", {100, 350, 210, 150}},
                                                  {"Horizontal: Cneter", {495, 225, 210, 150}},
                                                  {"Horizontal: Cneter, PadZero: true", {330, 225, 540, 150}},
                                                  {"Horizontal: Right, Vertical: Bottom", {890, 100, 210, 150}},
                                                  {"Horizontal: Cneter, NumValue: 42", {495, 225, 210, 150}}};
    for (const auto& [fields, area] : cases) {
        Load(fields);
        if (number->NumValue == 0) number->SetValue(42);
        // Hidden slots are left out here, so front and back are the outermost visible digits.
        const std::vector<Ref<Image>> digits = number->GetComponentsInChildren<Image>();
        EXPECT_EQ(digits.front()->GetUiRect().WorldCorners()[0].XY(), area.Min()) << fields;
        EXPECT_EQ(digits.back()->GetUiRect().WorldCorners()[2].XY(), area.Max()) << fields;
    }
}

TEST_F(UIImageNumberTest, AMissingDigitIsBlankAndShiftsNoOther) {
    WriteAsset("Atlas/Few.yaml", R"(
$type: Atlas
SpriteNames: [n1, n9]
Sprites: [{texture: Atlas/Digits, rect: [100, 0, 100, 150]}, {texture: Atlas/Digits, rect: [900, 0, 100, 150]}]
)");
    Load("UiAtlas: Few, UiSpriteNamePre: n");
    number->SetValue(159);
    EXPECT_EQ(Slots(), "1 9......");
    const Testing::Screenshot shot;
    const Color backdrop = shot.At(0, 0);
    // The second slot starts at 100 + 100 + 10 = 210 and must be pure backdrop; in the third, the
    // 9 has to cover more than a fifth.
    EXPECT_EQ(shot.Count(backdrop, {210, 225, 100, 150}), 100 * 150);
    EXPECT_LT(shot.Count(backdrop, {320, 225, 100, 150}), 100 * 120);
    number->SetValue(191);
    EXPECT_EQ(Slots(), "191......");
}

TEST_F(UIImageNumberTest, ValidatingAppliesEditedFieldsAndACloneAddsNoSlots) {
    // Starting from a missing atlas proves that validation fetches the sprites anew, as the 0
    // could not appear otherwise.
    Load("UiAtlas: Missing");
    number->UiAtlas = "UI";
    number->NumSize = 0;
    number->NumValue = -3;
    number->OnEditorValidate();
    EXPECT_EQ(number->NumSize, 1);
    EXPECT_EQ(number->NumValue, 0);
    EXPECT_EQ(Slots(), "0........");

    number->SetValue(64);
    // The clone already carries the nine slot objects, so creating more would lengthen the string.
    // Its NumValue is copied, but its display starts at 0 again.
    number = Clone(number);
    EXPECT_EQ(Slots(), "0........");
    EXPECT_EQ(number->NumValue, 64);
    EXPECT_EQ(number->GetTransform().Child(8).Owner().Name(), "Num8");
}

}  // namespace
}  // namespace Tarn::UI
