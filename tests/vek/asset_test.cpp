/*
 * Checks how a handle made from a path, a file address, a resource name or a loaded object gives
 * its content as text, bytes, pictures, sounds or templates. The fixture writes the files first,
 * through Local for files on disk and WriteAsset for resources, and the handles are read
 * afterwards. In the cases here a load that finds nothing fitting gives an empty result instead of
 * throwing, whereas writing bytes into a missing folder does throw.
 */
#include "vek/stage/asset.h"

#include "platform/assets/resources.h"
#include "platform/core/file.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using Testing::SourcePath;
using Vek::Stage::Asset;

class VekAssetTest : public Testing::EngineTest {
protected:
    Asset Local(const std::string& name, const std::string& content) {
        // Write hands on the place of the new file, so the handle points at something that exists.
        return Asset::CreateForLocalFile(dataFolder.Write(name, content));
    }
    static std::string Fixture(const std::string& name) {
        return std::string(Core::AsText(Core::File::ReadBytes(SourcePath("tests/fixtures/" + name))));
    }
    // Encoded in memory as 3 by 2 pixels of one colour, so that size and colour are known exactly.
    static std::string Png() { return std::string(Core::AsText(Engine::Texture(3, 2, kOrange).EncodePng())); }

    static constexpr Engine::ByteColor kOrange{255, 128, 0, 255};
};

TEST_F(VekAssetTest, NamesTheFileAndItsAddress) {
    const Asset asset = Asset::CreateForLocalFile("/art.old/tile.big.png");
    EXPECT_EQ(asset.Ext(), ".png");
    // The name is split at its last dot, and the dot in the folder name must not count, as the
    // resource without an extension shows below.
    EXPECT_EQ(asset.PathNoExt(), "/art.old/tile.big");
    EXPECT_EQ(asset.Name(), "tile.big");
    EXPECT_EQ(asset.Url(), "file:///art.old/tile.big.png");
    EXPECT_EQ(Asset::CreateForLocalFile(asset.Url()).Url(), asset.Url());
    EXPECT_EQ(Asset::CreateForResourceAsset("art.old/tile").Ext(), "");
}

TEST_F(VekAssetTest, APathWithBlanksPercentSignsAndHashesLoads) {
    // The file name really contains "%20", so treating a plain path as an escaped one would look
    // for the wrong file.
    const Asset asset = Local("my notes/100%20 #1.txt", "found");
    EXPECT_EQ(asset.LoadText(), "found");
    EXPECT_EQ(Asset::CreateForLocalFile(asset.Url()).LoadText(), "found");
    // "%2520" has to be decoded once, to "%20"; a second decoding would make it a blank.
    const std::string escaped = "file://" + dataFolder.Path().string() + "/my%20notes/100%2520%20%231.txt";
    EXPECT_EQ(Asset::CreateForLocalFile(escaped).LoadText(), "found");
    EXPECT_FALSE(Asset::CreateForLocalFile(asset.path + ".missing").LoadBytes());
}

TEST_F(VekAssetTest, LocalPicturesDecodeOrGiveNothing) {
    Asset png = Local("tile.png", Png());
    png.pixelsPerUnit = 2;
    const auto sprite = png.LoadSprite();
    ASSERT_TRUE(sprite);
    // At 2 pixels per unit 3 by 2 pixels measure 1.5 by 1, centred on the origin.
    EXPECT_EQ(sprite->LocalRect(), (Engine::Rect{-0.75F, -0.5F, 1.5F, 1}));
    EXPECT_EQ(sprite->texture->Pixel(2, 1), kOrange);
    EXPECT_EQ(sprite->texture->filter, Engine::TextureFilter::Nearest);

    const auto photo = Local("photo.jpg", Fixture("white_over_black.jpg")).LoadTexture2D();
    ASSERT_TRUE(photo);
    // Rows count from the bottom, so the white half is at the highest row. JPEG is lossy, hence a
    // bound instead of an exact 255.
    EXPECT_GT(photo->Pixel(0, photo->Height() - 1).r, 200);
    EXPECT_FALSE(Local("broken.png", "not a picture").LoadTexture2D());
    // The bytes are a valid PNG, but the extension decides and this one gives no sprite.
    EXPECT_FALSE(Local("tile.ase", Png()).LoadSprite());
}

TEST_F(VekAssetTest, LocalSoundsDecodeByTheirExactExtension) {
    for (const std::string name : {"tone.wav", "tone.ogg", "tone.mp3"}) {
        const auto sound = Local(name, Fixture("sounds/" + name)).LoadAudioClip();
        ASSERT_TRUE(sound) << name;
        EXPECT_THAT(sound->Samples(), testing::Contains(testing::Gt(1000))) << name;
    }
    // The capitals do not count as Ogg: WAV data loads under this name, while real Ogg data does
    // not.
    EXPECT_TRUE(Local("wave.OGG", Fixture("sounds/tone.wav")).LoadAudioClip());
    EXPECT_FALSE(Local("vorbis.OGG", Fixture("sounds/tone.ogg")).LoadAudioClip());
}

TEST_F(VekAssetTest, ResourcesAndLoadedAssetsGiveOnlyWhatTheyAre) {
    WriteAsset("Notes.txt", "hello");
    WriteAsset("Tile.png", Png());
    WriteAsset("Crate.yaml", "object: {name: Crate}");
    // The extension of a resource name plays no part in the lookup, so "Notes.csv" finds
    // Notes.txt.
    EXPECT_EQ(Asset::CreateForResourceAsset("Notes.csv").LoadText(), "hello");
    EXPECT_FALSE(Asset::CreateForResourceAsset("Notes").LoadTexture2D());
    EXPECT_EQ(Asset::CreateForResourceAsset("Tile.png").LoadSprite()->texture->Width(), 3);
    EXPECT_TRUE(Asset::CreateForResourceAsset("Crate").LoadOrCreateRuntimeTemplate()->Owner().IsDormant());

    // A handle around a loaded asset hands out its bytes but no text, even for a text asset.
    const Asset loaded = Asset::CreateForResourceAsset(Engine::Resources::Load("Notes"));
    EXPECT_EQ(loaded.LoadBytes(), Core::ToBytes("hello"));
    EXPECT_FALSE(loaded.LoadText());
    EXPECT_FALSE(loaded.LoadAudioClip());
}

TEST_F(VekAssetTest, OnlyWritingTextCreatesTheFolder) {
    const Asset asset = Asset::CreateForLocalFile(dataFolder.Path() / "new/file.txt");
    EXPECT_THROW(asset.WriteAllBytes(Core::AsBytes("bytes")), Core::IoError);
    asset.WriteAllText("a longer text");
    // The shorter content must replace the longer; without truncation the file would read
    // "bytesger text".
    asset.WriteAllBytes(Core::AsBytes("bytes"));
    EXPECT_EQ(asset.LoadText(), "bytes");
    asset.DeleteFile();
    // Deleting a file that is already gone must pass quietly.
    asset.DeleteFile();
    EXPECT_FALSE(fs::exists(asset.path));
}

}  // namespace
