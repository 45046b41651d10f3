/*
 * Plays a tiny three-frame GIF and follows the picture on show, written as one letter per pixel,
 * through looping, stopping, pausing and failed loading. Load sets up a player whose step lasts
 * two engine frames, and Watch lists what is seen after each such step. Screenshots confirm that
 * the picture also reaches the screen.
 */
#include "foundation/components/gif_play.h"

#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "support/canvas_test.h"
#include "support/screenshot.h"
#include "support/text_picture.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Testing::LooksLike;
using Testing::Screenshot;

class GifPlayTest : public Testing::CanvasTest {
protected:
    // The film is three pixels wide and each frame is laid over the last: "rrr", then ".g" from
    // pixel 1 gives "rrg", then "b" at pixel 0 gives "brg".
    GifPlayTest() {
        frameTime = 0.05;
        WriteAsset("Film.gif",
                   Testing::GifFile(3, 1, {{.rows = {"rrr"}}, {.rows = {".g"}, .left = 1}, {.rows = {"b"}}}));
    }

    /// A player that takes a step every other frame.
    GIFPlay& Load(const std::string& settings) {
        // Ten steps a second at 0.05 s a frame make one step every two frames.
        LoadCanvas("    - {name: Film, components: [@(0, 0, 300, 300), TextureImage, {GIFPlay: {m_frameCount: 10, " +
                   settings + "}}]}");
        return *Find<GIFPlay>("Film");
    }

    std::string Shown() {
        const std::shared_ptr<Texture>& texture = Find<TextureImage>("Film")->GetTexture();
        return texture ? Testing::AsText(*texture)[0] : "";
    }

    /// What is on show now and after each further step.
    std::string Watch(int steps) {
        // The first reading comes before any step, so Watch(n) returns n + 1 pictures.
        std::string seen = Shown();
        for (int step = 0; step < steps; ++step) {
            Step(2);
            seen += " " + Shown();
        }
        return seen;
    }

    const std::string film = "m_GifFileName: Film.gif, m_image: $self";
};

TEST_F(GifPlayTest, PartialTransparentFrameIsDrawnOverTheFirst) {
    for (const std::string cached : {"true", "false"}) {
        Load(film + ", m_cacheTextures: " + cached);
        EXPECT_THAT(Screenshot().At(280, 150), LooksLike(Color::Red()));
        Step(2);
        const Screenshot second;
        EXPECT_THAT(second.At(150, 150), LooksLike(Color::Red()));
        // Each film pixel is 100 wide on screen: x = 150 falls on the transparent pixel, where red
        // shows through, and x = 280 on the green one.
        EXPECT_THAT(second.At(280, 150), LooksLike(Color::Green()));
    }
}

TEST_F(GifPlayTest, LoopsOnScaledTimeAtItsOwnRate) {
    const GIFPlay& player = Load(film);
    EXPECT_EQ(Watch(4), "rrr rrg brg rrr rrg");
    // FrameIndex reads 2 while the second picture is on show.
    EXPECT_EQ(player.FrameIndex, 2);
    Time::SetScale(0);
    EXPECT_EQ(Watch(2), "rrg rrg rrg");
}

TEST_F(GifPlayTest, OnceStopsShortOfTheLastFrameAndRewinds) {
    GIFPlay& player = Load(film + ", m_state: ONCE");
    // The third picture, "brg", never appears in this mode, and the next Play starts again from
    // "rrr".
    EXPECT_EQ(Watch(3), "rrr rrg rrg rrg");
    EXPECT_FALSE(player.IsPlayer());
    player.Play();
    EXPECT_EQ(Watch(1), "rrr rrg");
}

TEST_F(GifPlayTest, PlayingTwiceKeepsThePaceAndPauseKeepsThePlace) {
    GIFPlay& player = Load(film);
    // Play moves on one picture at once, hence "rrg" before any step. The pictures after it still
    // come one per step, so no second run is going alongside the first.
    player.Play();
    EXPECT_EQ(Watch(2), "rrg brg rrr");
    player.Pause();
    EXPECT_EQ(Watch(1), "rrr rrr");
    player.Play();
    EXPECT_EQ(Watch(1), "rrg brg");
}

TEST_F(GifPlayTest, StaysStoppedWithNothingToPlayOrToShowItOn) {
    WriteAsset("Broken.gif", "GIF89a");
    // A missing file, a file with nothing after its signature, and a film with no target. Only the
    // missing file is worth a warning.
    for (const std::string settings : {"m_GifFileName: Gone.gif, m_image: $self",
                                       "m_GifFileName: Broken.gif, m_image: $self", "m_GifFileName: Film.gif"}) {
        GIFPlay& player = Load(settings);
        player.Stop();
        player.Play();
        // Two empty readings joined by a space.
        EXPECT_EQ(Watch(1), " ");
        EXPECT_FALSE(player.IsPlayer());
    }
    EXPECT_THAT(log.Messages(Core::LogLevel::Warning), testing::ElementsAre("不能打开gif文件 \"Gone.gif\" 来自: Film"));
}

TEST_F(GifPlayTest, DefaultGifPlaysOnARendererWithoutTouchingItsSharedMaterial) {
    LoadSceneText(R"(
objects:
  - {position: [0, 0, -1], components: [{Camera: {background: "#234"}}]}
  - name: Sign
    components: [{MeshRenderer: {mesh: {$type: QuadMesh}, material: {blend: Alpha, glow: 1}}}, {GIFPlay: {m_renderer: $self}}]
)");
    // Taken before the first step, to compare with later. The player must show its film without
    // putting a texture on this material.
    const std::shared_ptr<Material> shared = Find<Renderer>("Sign")->SharedMaterial();
    Step(5);
    const Screenshot shot;
    EXPECT_EQ(Find<GIFPlay>("Sign")->FrameCount, 18);
    EXPECT_GT(shot.Count(*Color::FromHex("#ff5d73")), 1000);
    // The middle of the picture is transparent, so the camera's background colour shows through
    // the alpha blend.
    EXPECT_THAT(shot.At(Screen::Size() / 2), LooksLike(*Color::FromHex("#234")));
    EXPECT_EQ(shared->main.texture, nullptr);
}

}  // namespace
