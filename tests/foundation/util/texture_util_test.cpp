/*
 * Checks drawing one texture over another and cutting a texture down to its visible pixels. Both
 * work on pixel arrays in row order, so the expected lists read along x first and then along y.
 */
#include "foundation/util/texture_util.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace Tarn::Util::TextureUtil {
namespace {

using Engine::ByteColor;
using testing::Each;
using testing::ElementsAre;

constexpr ByteColor kClear{};
constexpr ByteColor kRed{255, 0, 0, 255};
constexpr ByteColor kBlue{0, 0, 255, 255};
constexpr ByteColor kFaintRed{255, 0, 0, 51};

TEST(TextureUtil, BlendsAllFourChannelsAndLeavesApplyingToTheCaller) {
    Texture canvas(4, 1);
    const int revision = canvas.Revision();
    ClearWithColor(canvas, Engine::Color::Blue());
    Texture stamp(3, 1);
    stamp.SetPixel(0, 0, kRed);
    stamp.SetPixel(1, 0, kFaintRed);

    // The canvas is 4 wide and 2 + 3 = 5; in the next call the stamp has only 3 columns for a
    // width of 4. An empty area touches no pixel, so even the position (9, 9) passes.
    EXPECT_THROW(DrawTextureTrans(2, 0, 3, 1, canvas, stamp), Core::IndexError);
    EXPECT_THROW(DrawTextureTrans(0, 0, 4, 1, canvas, stamp), Core::IndexError);
    EXPECT_THAT(DrawTextureTrans(9, 9, 0, 1, canvas, stamp).Pixels(), Each(kBlue));

    DrawTextureTrans(1, 0, 3, 1, canvas, stamp);
    // An alpha of 51 weighs 0.2, giving 255 * 0.2 = 51 red and 255 * 0.8 = 204 blue. Alpha is
    // blended with the same weights: 0.2 * 51 + 0.8 * 255 = 214.2.
    EXPECT_THAT(canvas.Pixels(), ElementsAre(kBlue, kRed, ByteColor{51, 0, 204, 214}, kBlue));
    // The number was read before the clear, so the clear and the draws together add one step.
    EXPECT_EQ(canvas.Revision(), revision + 1);
}

TEST(TextureUtil, ClipsToThePixelsThatShow) {
    Texture texture(8, 9);
    // With nothing visible there is no box to cut to, and the full size is kept.
    EXPECT_EQ(ClipBlank(texture)->Size(), texture.Size());

    texture.SetPixel(5, 7, kFaintRed);
    EXPECT_THAT(ClipBlank(texture)->Pixels(), ElementsAre(kFaintRed));

    texture.SetPixel(7, 6, kBlue);
    // The box around (5, 7) and (7, 6) spans x 5 to 7 and y 6 to 7, which makes 3 by 2 pixels.
    EXPECT_THAT(ClipBlank(texture)->Pixels(), ElementsAre(kClear, kClear, kBlue, kFaintRed, kClear, kClear));
    EXPECT_EQ(ClipBlank(Engine::RenderTarget(2, 2)), nullptr);
}

}  // namespace
}  // namespace Tarn::Util::TextureUtil
