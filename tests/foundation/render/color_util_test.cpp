/*
 * Checks colour arithmetic in HSV and channel by channel, and one texture blend, against values
 * worked out by hand.
 */
#include "foundation/render/color_util.h"

#include "foundation/render/texture_util.h"
#include "platform/scene/maths/hsv.h"
#include "support/screenshot.h"

namespace Tarn::Render::ColorUtil {
namespace {

using Engine::Hsv;
using Testing::LooksLike;

TEST(ColorUtilTest, HueTakesThePlainWayRound) {
    const Color from = Hsv{0.9F, 1, 1}.ToColor().WithAlpha(0.5F);
    const Color to = Hsv{0.1F, 1, 0.8F}.ToColor();
    // Hue goes from 0.9 down to 0.1 through 0.5, which is cyan, and not the shorter way through
    // red. Value is halfway between 1 and 0.8.
    EXPECT_THAT(LerpHsv(from, to, 0.5F), LooksLike({0, 0.9F, 0.9F}, 0.001F));
    EXPECT_THAT(LerpHsv(from, to, 3), LooksLike(to, 0.001F));
    // Each component moves by up to 0.4: hue goes from 0.9 to 0.5, while value needs 0.2 and stops
    // at 0.8.
    EXPECT_THAT(MoveTowardsHsv(from, to, 0.4F), LooksLike({0, 0.8F, 0.8F}, 0.001F));
    // The result is opaque although the start colour has an alpha of 0.5.
    EXPECT_EQ(LerpHsv(from, to, 0).a, 1);
}

TEST(ColorUtilTest, WorksChannelByChannel) {
    const Color color(0, 0.5F, 1, 0.25F);
    EXPECT_EQ(MoveTowards(color, {1, 0.6F, 0, 1}, 0.25F), Color(0.25F, 0.6F, 0.75F, 0.5F));
    EXPECT_EQ(MiddleColor(color, Color::White()), Color(0.5F, 0.75F, 1, 0.625F));
    EXPECT_EQ(ComplementaryColour(color), Color(1, 0.5F, 0, 0.25F));
    EXPECT_EQ(ComplementaryColour(color, true).a, 0.75F);
    EXPECT_EQ(GrayLevel(color), 0.5F);
    // The two bounds may come in either order per channel: red is limited to 0.2 to 0.9 although
    // the larger value is given first.
    EXPECT_EQ(Clamp(color, {0.9F, 1, 0.1F, 0.3F}, {0.2F, 0, 0.7F, 1}), Color(0.2F, 0.5F, 0.7F, 0.3F));
    // Channels are cut down, not rounded: 0.5 × 255 = 127.5 gives 7f and 0.25 × 255 = 63.75 gives
    // 3f.
    EXPECT_EQ(ColorToHtml(color), "#007fff3f");
}

TEST(RenderTextureUtilTest, BlendIsApplied) {
    Engine::Texture below(1, 1);
    const Engine::Texture above(1, 1, {9, 9, 9, 255});
    EXPECT_EQ(TextureUtil::DrawTextureTrans(0, 0, 1, 1, below, above).Revision(), 1);
    EXPECT_EQ(below.Pixel(0, 0), above.Pixel(0, 0));
}

}  // namespace
}  // namespace Tarn::Render::ColorUtil
