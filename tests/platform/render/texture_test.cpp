#include "platform/assets/resources.h"
#include "platform/core/digest.h"
#include "platform/core/file.h"
#include "platform/render/sprite.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TextureTest = Testing::EngineTest;

constexpr ByteColor kMark{200, 10, 20, 128};

Core::Bytes MarkedPng() {
    Texture texture(4, 2);
    texture.SetPixel(3, 0, kMark);
    return texture.EncodePng();
}

void AppendBigEndian(Core::Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A PNG file of these chunks, with checksums of 0, which the decoder does not read.
Core::Bytes Png(std::initializer_list<std::pair<std::string_view, Core::Bytes>> chunks) {
    Core::Bytes file = Core::ToBytes("\x89PNG\r\n\x1A\n");
    for (const auto& [type, data] : chunks) {
        AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
        file.insert(file.end(), type.begin(), type.end());
        file.insert(file.end(), data.begin(), data.end());
        AppendBigEndian(file, 0);
    }
    return file;
}

constexpr std::uint8_t kGrey = 0;
constexpr std::uint8_t kRgba = 6;

Core::Bytes PngHeader(std::uint32_t width, std::uint32_t height, std::uint8_t colorType, bool interlaced = false) {
    Core::Bytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {8, colorType, 0, 0, interlaced});
    return header;
}

/// A zlib stream of `count` zero bytes, written by hand so that the test never holds them: one block of fixed codes,
/// with a literal 0, then copies of 258 bytes from one back, then literals for the rest.
Core::Bytes Zeros(std::size_t count) {
    Core::Bytes stream{0x78, 0x01};
    int used = 8;
    const auto put = [&](unsigned code, int length) {  // From the code's highest bit, into each byte from its lowest.
        for (int bit = length - 1; bit >= 0; --bit) {
            if (used == 8) {
                stream.push_back(0);
                used = 0;
            }
            stream.back() |= ((code >> bit) & 1) << used++;
        }
    };
    constexpr unsigned kLiteralZero = 0x30;  // 8 bits
    constexpr unsigned kLength258 = 0xC5;    // 8 bits
    constexpr unsigned kDistanceOne = 0;     // 5 bits
    constexpr unsigned kEndOfBlock = 0;      // 7 bits
    put(0b110, 3);                           // The last block, of fixed codes.
    std::size_t written = 0;
    for (; written < std::min<std::size_t>(count, 1); ++written) put(kLiteralZero, 8);
    for (; count - written >= 258; written += 258) {
        put(kLength258, 8);
        put(kDistanceOne, 5);
    }
    for (; written < count; ++written) put(kLiteralZero, 8);
    put(kEndOfBlock, 7);
    AppendBigEndian(stream, (count % 65521) << 16 | 1);  // The checksum of so many zeros.
    return stream;
}

/// The fixture JPEG of 8x16 pixels, declaring `side` by `side` of them and holding `scan` as the data of its scan.
Core::Bytes JpegOfSide(std::uint16_t side, const Core::Bytes& scan) {
    Core::Bytes file = Core::File::ReadBytes(Testing::SourcePath("tests/fixtures/white_over_black.jpg"));
    const std::string_view text = Core::AsText(file);
    const std::size_t frame = text.find("\xFF\xC0") + 5;
    for (const std::size_t at : {frame, frame + 2}) {  // Its height, then its width.
        file[at] = side >> 8;
        file[at + 1] = side & 0xFF;
    }
    const std::size_t scanHeader = text.find("\xFF\xDA");
    file.resize(scanHeader + 2 + (file[scanHeader + 2] << 8 | file[scanHeader + 3]));
    file.insert(file.end(), scan.begin(), scan.end());
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

TEST_F(TextureTest, PictureLoadsAsTextureAndAsSprite) {
    WriteAsset("Mark.png", std::string(Core::AsText(MarkedPng())));
    WriteAsset("Half.yaml", "{$type: Sprite, texture: Mark, rect: [2, 0, 2, 2], pivot: [0, 1], pixelsPerUnit: 2}");
    EXPECT_EQ(Resources::Load<Texture>("Mark")->Pixel(3, 0), kMark);
    EXPECT_EQ(Resources::Load<Sprite>("Mark")->rect, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(Resources::Load<Sprite>("Half")->UvRect(), (Rect{0.5F, 0, 0.5F, 1}));
    EXPECT_EQ(Resources::Load<Sprite>("Half")->LocalRect(), (Rect{0, -1, 1, 1}));
}

TEST_F(TextureTest, FilesStoreTheTopRowFirst) {
    const auto texture =
        Texture::Decode(Core::File::ReadBytes(Testing::SourcePath("tests/fixtures/white_over_black.jpg")));
    EXPECT_GT(texture->Pixel(0, texture->Height() - 1).r, 240);
    EXPECT_LT(texture->Pixel(0, 0).r, 15);
}

TEST_F(TextureTest, UndecodableBytesGiveAnError) {
    Core::Bytes cut = MarkedPng();
    cut.resize(40);
    for (const Core::Bytes& bytes : {Core::Bytes(), Core::ToBytes("not a picture"), cut}) {
        EXPECT_THROW(Texture::Decode(bytes), Core::FormatError);
    }
    WriteAsset("Bad.png", "nothing");
    EXPECT_THROW(Resources::Load<Texture>("Bad"), AssetError);
}

/// The decoder would believe what the file claims and reserve memory for it, or make up pixels that are not there.
TEST(TextureDecodeTest, FileThatCannotBackItsClaimsIsRefusedBeforeMemoryIsTaken) {
    constexpr std::size_t kMostMemory = 16 << 20;
    const struct {
        const char* shape;
        Core::Bytes file;
    } cases[] = {
        {"a 4x4 picture whose second chunk of rows claims 1.6 GB",
         Core::FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAIElEQVR4nGMvb25lbnRzOiBbQm94A299LCAqYV19cmF0"
                          "ZSwgY29tcFNjZQAgSURBVHicYy9vbmVudHM6IFtCb3gDb30sICphXX1yYXRlLCBjb21wU2NlbmVzL29uZW50czogW0Jv"
                          "bmEAAElFTkSuQmCC")},
        {"a 4x4 picture whose rows inflate to 64 MiB",
         Png({{"IHDR", PngHeader(4, 4, kRgba)}, {"IDAT", Zeros(64 << 20)}, {"IEND", {}}})},
        {"a PNG of 16384x16384 with rows for none of it",
         Png({{"IHDR", PngHeader(16384, 16384, kRgba)}, {"IDAT", Zeros(1)}, {"IEND", {}}})},
        {"a JPEG of 4096x4096 without scan data", JpegOfSide(4096, {})},
    };
    // A case that reserves too much hides what later ones reserve, but fails itself.
    for (const auto& [shape, file] : cases) {
        SCOPED_TRACE(shape);
        const Testing::ReservedPeak peak;
        bool refused = false;
        try {
            Texture::Decode(file);
        } catch (const Core::FormatError&) {
            refused = true;
        }
        const std::size_t reserved = peak.Growth();
        EXPECT_TRUE(refused);
        EXPECT_LT(reserved, kMostMemory);
    }
}

TEST(TextureDecodeTest, FileThatHoldsAllItsPixelsDecodes) {
    // Five of the seven passes hold pixels of a 3x3 picture: 1x1, 1x1, 2x1, 1x2 and 3x1, each row after a filter byte.
    constexpr std::size_t kInterlacedGrey3x3 = 15;
    constexpr std::size_t kRgba4x4 = 4 * (1 + 4 * 4);
    const struct {
        const char* shape;
        Core::Bytes file;
        int side;
    } cases[] = {
        {"interlaced", Png({{"IHDR", PngHeader(3, 3, kGrey, true)}, {"IDAT", Zeros(kInterlacedGrey3x3)}, {"IEND", {}}}),
         3},
        {"rows followed by as many again",
         Png({{"IHDR", PngHeader(4, 4, kRgba)}, {"IDAT", Zeros(2 * kRgba4x4)}, {"IEND", {}}}), 4},
        {"a JPEG whose 8x8 blocks take the 9 bits each that its codes need", JpegOfSide(64, Core::Bytes(64 * 9 / 8)),
         64},
    };
    for (const auto& [shape, file, side] : cases) {
        SCOPED_TRACE(shape);
        const std::shared_ptr<Texture> texture = Texture::Decode(file);
        EXPECT_EQ(texture->Width(), side);
        EXPECT_EQ(texture->Height(), side);
    }
}

TEST_F(TextureTest, AccessStaysInsideThePicture) {
    Texture texture(4, 2);
    EXPECT_THROW(texture.Pixel(4, 0), Core::IndexError);
    EXPECT_THROW(texture.SetPixel(0, -1, kMark), Core::IndexError);
    EXPECT_THROW(Texture(0, 1), Core::ArgumentRangeError);
    EXPECT_THROW(RenderTarget(1, 1).Pixel(0, 0), Core::InvalidOperationError);

    texture.CopyFrom(Texture(2, 2, kMark), -1, 1, 9, 9);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(texture.Pixel(x, 0) == kMark, x == 1 || x == 2);
        EXPECT_EQ(texture.Pixel(x, 1), ByteColor());
    }
}

}  // namespace
}  // namespace Engine
