/*
 * Looks sprites up by atlas and sprite name in assets that the tests write themselves, and checks
 * both the result and the exact order of the logged errors.
 */
#include "ui/atlas/atlas.h"

#include "support/canvas_test.h"

namespace Tarn::UI::Atlas {
namespace {

using AtlasManager::GetSprite;
using testing::ElementsAre;
using testing::HasSubstr;
using AtlasTest = Testing::CanvasTest;

TEST_F(AtlasTest, SpritesLoadFromAResourceAndBadEntriesAreLeftOut) {
    WritePicture("Sheet", Engine::Texture(8, 4));
    // Names pair with sprites by position: whole is the full 8 x 4 sheet, lost falls on the null,
    // the second half loses to the first, and the fifth sprite has no name.
    WriteAsset("Atlas/UI.yaml", R"(
$type: Atlas
Sprites: [Sheet, null, {texture: Sheet, rect: [4, 0, 4, 4]}, Sheet, Sheet]
SpriteNames: [whole, lost, half, half]
)");
    EXPECT_EQ(GetSprite("UI", "half")->rect, (Engine::Rect{4, 0, 4, 4}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("null sprite", HasSubstr("half twice"), HasSubstr("no name")));
    EXPECT_EQ(GetSprite("UI", "whole")->rect.width, 8);
    EXPECT_EQ(GetSprite("UI", "lost"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Sprite is not found：UI, lost"));
}

TEST_F(AtlasTest, AnAtlasThatIsMissingEmptyOrMalformedIsLoggedAndNotTriedAgain) {
    EXPECT_EQ(GetSprite("Late", "a"), nullptr);
    // Late was asked for before its file existed, so writing it now changes nothing and the same
    // error comes again. Bare does load, but without entries.
    for (const char* name : {"Late", "Bare"}) {
        WriteAsset(std::string("Atlas/") + name + ".yaml", "$type: Atlas");
        EXPECT_EQ(GetSprite(name, "a"), nullptr);
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("找到Atlas：Late！但它是空的", "找到Atlas：Late！但它是空的", "Atlas:Bare 中的Dics为空"));

    WriteAsset("Atlas/Broken.yaml", "$type: Atlas\nSprites: 3");
    EXPECT_EQ(GetSprite("Broken", "a"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Broken.yaml"), "找到Atlas：Broken！但它是空的"));
}

}  // namespace
}  // namespace Tarn::UI::Atlas
