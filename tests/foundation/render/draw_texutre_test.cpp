/*
 * Draws shapes on tiny textures and compares the pixels with pictures made of letters. A call made
 * outside a batch changes its texture at once. Between BenginDraw and EndDraw, calls go to a
 * buffer that belongs to the batch, whatever texture they name, and EndDraw writes it out in one
 * upload. That buffer outlives the batch until Release, so the order of these calls decides what
 * ends up in a texture.
 */
#include "foundation/render/draw_texutre.h"

#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/text_picture.h"

namespace Tarn::Render::DrawTexutre {
namespace {

using Testing::AsText;
using Testing::TextPicture;

constexpr Color kRed = Color::Red();

struct Drawing {
    const char* name;
    std::function<void(Texture&)> draw;
    TextPicture expected;
};

const TextPicture kBlank(5, ".....");
const TextPicture kFull(5, "rrrrr");
// The corner (3, 3) is missing because a line leaves out the pixel at its higher end, and both
// edges that meet there have it as theirs.
const TextPicture kOutline = {".....", "rrr..", "r..r.", "r..r.", "rrrr."};
// Coordinates are cut to whole pixels, so 3.9 lands in column 3.
const Points kSquare = {{0, 0}, {3.9F, 0}, {3, 3}, {0, 3}};

// The top row of a picture is y = 4 and the bottom row is y = 0, so the point (4, 4) shows at the
// top right. A rectangle that starts left of the texture is shifted in with its width kept: x = -3
// and width 2 fill columns 0 and 1.
const Drawing kDrawings[] = {
    {"clear", [](Texture& t) { Clear(t); }, TextPicture(5, "wwwww")},
    {"frame", [](Texture& t) { DrawRectangle(t, 0, 0, 9, 4, kRed); }, {".....", "rrrrr", "r...r", "r...r", "rrrrr"}},
    {"thick frame", [](Texture& t) { DrawRectangle(t, 0, 0, 5, 5, kRed, 3); }, kFull},
    {"block moved in",
     [](Texture& t) { FillRectangle(t, -3, 3, 2, 9, kRed); },
     {"rr...", "rr...", ".....", ".....", "....."}},
    {"disc", [](Texture& t) { FillCircle(t, 0, 2, 2, kRed); }, {".....", "rr...", "rr...", "rr...", "....."}},
    {"huge disc", [](Texture& t) { FillCircle(t, 9, -9, INT_MAX, kRed); }, kFull},
    {"ring", [](Texture& t) { DrawCircle(t, 2, 2, 3, kRed); }, {"rrrrr", "r...r", "r...r", "r...r", "rrrrr"}},
    {"border beyond radius",
     [](Texture& t) { DrawCircle(t, 2, 2, 2, kRed, 3); },
     {".....", ".rrr.", ".r.r.", ".rrr.", "....."}},
    {"shallow line", [](Texture& t) { DrawLine(t, 4, 2, 0, 0, kRed); }, {".....", ".....", ".....", "..rr.", "rr..."}},
    {"steep line", [](Texture& t) { DrawLine(t, 2, 4, 0, 0, kRed); }, {".....", ".r...", ".r...", "r....", "r...."}},
    {"upright line", [](Texture& t) { DrawLine(t, 3, -4, 3, 9, kRed); }, TextPicture(5, "...r.")},
    {"thick line", [](Texture& t) { DrawLine(t, 1, 2, 3, 2, kRed, 2); }, {".....", "rrrr.", "rrrr.", "rrrr.", "....."}},
    {"point", [](Texture& t) { DrawPoint(t, 4, 4, kRed); }, {"....r", ".....", ".....", ".....", "....."}},
    {"polygon", [](Texture& t) { DrawPolygon(t, kRed, kSquare); }, kOutline},
    {"polygon that stays hollow", [](Texture& t) { FillPolygon(t, kRed, kSquare); }, kOutline},
    {"straight curve",
     [](Texture& t) {
         DrawCurve(t, kRed, 0, 1, {{0, 4}, {4, 4}});
     },
     {"rrrr.", ".....", ".....", ".....", "....."}},
    {"nothing",
     [](Texture& t) {
         // These two lines lie wholly outside the texture.
         DrawLine(t, 0, 9, 4, 9, kRed);
         DrawLine(t, 9, 0, 9, 4, kRed);
         // Both ends are the same pixel, and the end that a line leaves out is then the whole
         // line.
         DrawLine(t, 2, 2, 2, 2, kRed);
         // A point whose centre is off the texture is dropped, even if its size would reach back
         // in.
         DrawPoint(t, 5, 2, kRed, 3);
         DrawPoint(t, 2, 2, kRed, 0);
         DrawCircle(t, 2, 2, 2, kRed, 0);
         // The circle ends at INT_MIN + INT_MAX = -1, one column short of the texture. Sums and
         // squares of such values do not fit in an int.
         FillCircle(t, INT_MIN, INT_MAX, INT_MAX, kRed);
         FillRectangle(t, 9, 4, 3, 3, kRed);
         DrawRectangle(t, 0, 0, 5, 5, kRed, 0);
         // Two points make no polygon, and below, a single point makes no curve.
         DrawPolygon(t, kRed, {{0, 0}, {4, 4}});
         DrawCurve(t, kRed, 0.1F, 1, {{2, 2}});
         Fill(t, 2, 2, kRed);
     },
     kBlank},
};

TEST(DrawTexutreTest, DrawsTheSamePixelsInAndOutOfABatchThatUploadsOnce) {
    for (const auto& [name, draw, expected] : kDrawings) {
        SCOPED_TRACE(name);
        Texture direct(5, 5);
        draw(direct);
        EXPECT_EQ(AsText(direct), expected);
        // Even the calls that change no pixel upload the texture.
        EXPECT_GT(direct.Revision(), 0);

        Texture batched(5, 5);
        Texture ignored(1, 1);
        BenginDraw(batched);
        // The 1 × 1 texture named here stays untouched. The shapes still come out in full, so
        // clipping follows the 5 × 5 texture of the batch.
        draw(ignored);
        EXPECT_EQ(AsText(batched), kBlank);
        EndDraw(batched);
        EXPECT_EQ(AsText(batched), expected);
        EXPECT_EQ(batched.Revision(), 1);
        EXPECT_EQ(ignored.Revision(), 0);
    }
}

TEST(DrawTexutreTest, CurveBendsSmoothlyThroughItsPoints) {
    Texture texture(90, 50);
    DrawCurve(texture, kRed, 0.25F, 1, {{0, 0}, {40, 40}, {80, 0}});
    // The straight line from (0, 0) to (40, 40) would pass through (20, 20). The curve passes
    // above it at (20, 25), which shows that it bends.
    for (const auto& [x, y] : {std::pair(0, 0), {20, 25}, {40, 40}, {60, 24}}) EXPECT_NE(texture.Pixel(x, y).a, 0) << x;
    EXPECT_EQ(texture.Pixel(20, 20).a, 0);
}

TEST(DrawTexutreTest, TruncatesColoursAndAddsMipmapsOnRequest) {
    Texture texture(1, 1);
    Clear(texture, {0.5F, 2, -1, 0.999F});
    // 0.5 × 255 = 127.5 becomes 127 and 0.999 × 255 = 254.7 becomes 254, while 2 and -1 are
    // limited to the ends of the range.
    EXPECT_EQ(texture.Pixel(0, 0), (Engine::ByteColor{127, 255, 0, 254}));
    EXPECT_FALSE(texture.mipmaps);
    UpdateMinmap = true;
    Clear(texture);
    // The flag is global, so left on it would affect the tests that follow.
    UpdateMinmap = false;
    EXPECT_TRUE(texture.mipmaps);
}

TEST(DrawTexutreTest, NextBatchStartsFromTheLastUntilReleased) {
    Texture texture(1, 1);
    const auto afterEmptyBatch = [&] {
        BenginDraw(texture);
        EndDraw(texture);
        return AsText(texture)[0];
    };
    // This first batch leaves a blank buffer behind. The next one starts from that and not from
    // the red texture, so it writes the blank back. After Release there is no buffer to start
    // from, and the pixels of the texture are read again.
    afterEmptyBatch();
    Clear(texture, kRed);
    EXPECT_EQ(afterEmptyBatch(), ".");
    Clear(texture, kRed);
    Release();
    EXPECT_EQ(afterEmptyBatch(), "r");
}

TEST(DrawTexutreTest, MismatchedCallsFailAndLoseNothing) {
    Testing::LogCapture log;
    Texture first(2, 1);
    Texture second(1, 1);
    EXPECT_THROW(EndDraw(first), Core::InvalidOperationError);

    BenginDraw(first);
    // A second start is logged and ignored, so the batch of the first texture stays open and takes
    // the red meant for the second.
    BenginDraw(second);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Batch draw not end"));
    Clear(second, kRed);
    // Ending with the wrong texture throws but keeps the batch, so the next call can still deliver
    // it.
    EXPECT_THROW(EndDraw(second), Core::InvalidOperationError);
    EndDraw(first);
    EXPECT_EQ(AsText(first)[0] + AsText(second)[0], "rr.");
    EXPECT_THROW(EndDraw(first), Core::InvalidOperationError);

    BenginDraw(first);
    // With the buffer released in mid-batch, the Clear that follows does not reach the texture.
    // EndDraw throws but also closes the batch, which is why the Clear of the second texture works
    // directly again.
    Release();
    Clear(first);
    EXPECT_THROW(EndDraw(first), Core::InvalidOperationError);
    Clear(second);
    EXPECT_EQ(AsText(first)[0] + AsText(second)[0], "rrw");
}

}  // namespace
}  // namespace Tarn::Render::DrawTexutre
