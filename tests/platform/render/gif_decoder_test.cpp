/*
 * Builds GIF files in memory from rows of letters, loads them into a decoder and reads the
 * composed frames back as letters. One film of five frames serves both the test of composing and
 * the test of refusals, which cuts it at each length short of the whole. A frame is drawn over
 * what the one before left behind, so the results depend on the order of the calls to Next.
 */
#include "platform/render/gif_decoder.h"

#include <gtest/gtest.h>

#include "support/text_picture.h"

namespace Engine {
namespace {

using Testing::AsText;
using Testing::GifFile;
using Testing::GifFrame;
using Testing::TextPicture;

// The second frame is undone and the third's area is cleared. Of the fourth only the pixel at
// column 2, row 1 fits the canvas, and the fifth lies wholly outside, so it changes nothing.
const std::string kFilm = GifFile(3, 2,
                                  {{.rows = {"rrr", "gg."}},
                                   {.rows = {"w.", ".w"}, .left = 1, .disposal = GifFrame::Undo, .palette = ".wbg"},
                                   {.rows = {"b", "."}, .disposal = GifFrame::Clear},
                                   {.rows = {"bb", "bb"}, .left = 2, .top = 1},
                                   {.rows = {"g"}, .left = 60000, .top = 60000}});

TEST(GifDecoderTest, ComposesOffsetsPalettesTransparencyAndDisposal) {
    const TextPicture frames[] = {{"rrr", "gg."}, {"rwr", "ggw"}, {"brr", "gg."}, {".rr", ".gb"}, {".rr", ".gb"}};
    for (const bool cached : {true, false}) {
        GifDecoder gif;
        ASSERT_TRUE(gif.Load(Core::AsBytes(kFilm), cached));
        ASSERT_EQ(gif.FrameCount(), 5);
        // Steps 5 and 6 wrap round to frames 0 and 1. The empty corner of frame 0 was blue just
        // before, so the canvas must start bare again.
        for (int step = 0; step < 7; ++step) EXPECT_EQ(AsText(*gif.Next().texture), frames[step % 5]) << step;

        gif.Restart();
        const GifDecoder::Frame first = gif.Next();
        const int uploads = first.texture->Revision();
        EXPECT_EQ(AsText(*first.texture), frames[0]);
        EXPECT_FLOAT_EQ(first.delay, 0.25F);
        // Cached frames have textures of their own; otherwise Next redraws the one that the first
        // frame still holds.
        EXPECT_EQ(gif.Next().texture != first.texture, cached);
        EXPECT_EQ(first.texture->Revision() == uploads, cached);
    }
}

TEST(GifDecoderTest, PutsInterlacedRowsInOrder) {
    GifDecoder gif;
    ASSERT_TRUE(
        gif.Load(Core::AsBytes(GifFile(1, 5, {{.rows = {"r", ".", "b", "g", "g"}, .interlaced = true}})), true));
    // An interlaced file stores these five rows in the order 0, 4, 2, 1, 3.
    EXPECT_EQ(AsText(*gif.Next().texture), (TextPicture{"r", "g", "b", "g", "."}));
}

TEST(GifDecoderTest, RefusesCutEmptyAndOversizedFiles) {
    const GifFrame dot{.rows = {"r"}};
    std::vector<std::string> files = {GifFile(1, 1, {}), GifFile(0, 1, {dot}), GifFile(65535, 65535, {dot}),
                                      GifFile(4096, 4096, std::vector(5, dot)),
                                      GifFile(1, 1, std::vector(GifDecoder::kMaxFrames + 1, dot))};
    for (std::size_t length = 0; length < kFilm.size(); ++length) files.push_back(kFilm.substr(0, length));
    for (const std::string& file : files) {
        GifDecoder gif;
        // A good film goes in first, so that a refused load is seen to drop it.
        ASSERT_TRUE(gif.Load(Core::AsBytes(kFilm), true));
        EXPECT_FALSE(gif.Load(Core::AsBytes(file), true)) << file.size();
        EXPECT_THROW(gif.Next(), Core::InvalidOperationError);
    }
}

}  // namespace
}  // namespace Engine
