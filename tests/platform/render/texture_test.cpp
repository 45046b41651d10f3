#include "platform/assets/resources.h"
#include "platform/core/file.h"
#include "platform/render/sprite.h"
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
