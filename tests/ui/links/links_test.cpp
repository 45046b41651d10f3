/*
 * Checks screen capture, the mail button and the review manager by their outward effects: the
 * decoded picture file, the info log, the address handed to the URL opener and the object found
 * after a scene change. The capture tests share one scene whose boxes lie in the upper half of the
 * view, so a flipped picture would show. The mail and manager tests run on a canvas fixture
 * instead.
 */
#include "platform/core/file.h"
#include "platform/host/system.h"
#include "platform/render/screen.h"
#include "support/canvas_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "ui/links/screen_capture_util.h"
#include "ui/links/store_review_mgr.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class CaptureTest : public EngineTest {
protected:
    /// In the upper half of the view, a small red box stands before a wide green one that is listed after it.
    CaptureTest() {
        LoadSceneText(R"(
objects:
  - name: Camera
    components: [Camera: {orthographic: true, halfViewHeight: 2, backdrop: Color, background: "#0000ff00"}]
  - name: Near
    position: [0, 1, 5]
    components: [MeshRenderer: {mesh: {$type: BoxMesh}, color: "#ff0000", glow: 1}]
  - position: [0, 1, 8]
    components: [MeshRenderer: {mesh: {$type: BoxMesh, size: [9, 1, 1]}, color: "#00ff00", glow: 1}]
)");
        // With a half height of 2 the square view spans -2 to 2 on both axes, at 16 pixels a unit.
        Screen::SetSize(64, 64);
        Screenshot::StartDrawing();
    }

    std::shared_ptr<Texture> Saved() const { return Texture::Decode(Core::File::ReadBytes(path)); }
    std::vector<std::string> Infos() const { return log.Messages(Core::LogLevel::Info); }

    const std::filesystem::path path = dataFolder.Path() / "shot.png";
};

TEST_F(CaptureTest, ACamerasPictureIsUprightOccludedOpaqueAndWhole) {
    const auto camera = Find<Camera>("Camera");
    ScreenCaptureUtil::CaptureCamera(*camera, {500, 300, 120.7F, 80}, path);
    const auto picture = Saved();
    // The width 120.7 is cut to 120. Rows count from the bottom: row 60 of 80 is 60 / 80 * 4 - 2 =
    // 1, the height of both boxes, while row 20 is -1, where only the background shows.
    ASSERT_EQ(picture->Size(), Vector2(120, 80));
    EXPECT_THAT(picture->Pixel(60, 60).ToColor(), LooksLike(Color::Red(), 0.2F));
    EXPECT_THAT(picture->Pixel(118, 60).ToColor(), LooksLike(Color::Green(), 0.2F));
    // The background has alpha 0, yet the picture holds 255.
    EXPECT_EQ(picture->Pixel(60, 20), (ByteColor{0, 0, 0, 255}));
    EXPECT_THAT(Infos(), ElementsAre("保存截屏到: " + path.string()));
    EXPECT_FALSE(camera->target);
}

TEST_F(CaptureTest, NothingIsWrittenOrLoggedWithoutAPath) {
    const auto picture = ScreenCaptureUtil::CaptureCamera(*Find<Camera>("Camera"), {0, 0, 8, 4}, "");
    ScreenCaptureUtil::SaveTexture(*picture, "");
    EXPECT_THAT(Infos(), ElementsAre());

    ScreenCaptureUtil::SaveTexture(*picture, path);
    EXPECT_EQ(Saved()->Size(), Vector2(8, 4));
    EXPECT_THAT(Infos(), ElementsAre("保存texture: " + path.string()));
}

TEST_F(CaptureTest, TheScreenIsReadOnceTheCurrentFrameIsDrawn) {
    Step();
    // Hidden only after a frame with the red box was drawn: that old frame would give red at (32,
    // 48), the next one gives green.
    FindObject("Near")->SetActive(false);
    std::shared_ptr<Texture> handed;
    StoreReviewMgr::Instance()->StartRoutine(
        ScreenCaptureUtil::CutScreenImage(path, [&](const auto& texture) { handed = texture; }));
    Step(2);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Size(), Screen::Size());
    EXPECT_THAT(Saved()->Pixel(32, 48).ToColor(), LooksLike(Color::Green(), 0.2F));
    EXPECT_THAT(Infos(), ElementsAre());
}

using LinksTest = CanvasTest;

TEST_F(LinksTest, AClickOpensAnEscapedMailDraft) {
    std::vector<std::string> opened;
    System::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LoadCanvas(R"(
    - components:
        - @(0, 0, 100, 100)
        - Image
        - SendMailBtn: {email: help@example.com, subject: Two words, body: "1+1&cc=好"}
)");
    Player::Click({50, 50});
    // Escapes are the lowercase hex of the UTF-8 bytes, so the last character takes three. An
    // unescaped & or = in the body would read as a further field.
    EXPECT_THAT(opened, ElementsAre("mailto:help@example.com?subject=Two%20words&body=1%2b1%26cc%3d%e5%a5%bd"));
}

TEST_F(LinksTest, TheReviewManagerOutlivesItsScene) {
    const Ref<StoreReviewMgr> manager = StoreReviewMgr::Instance();
    LoadSceneText("objects: []");
    Step();
    EXPECT_EQ(Find<StoreReviewMgr>("StoreReviewMgr"), manager);
    EXPECT_EQ(StoreReviewMgr::Instance(), manager);
}

}  // namespace
