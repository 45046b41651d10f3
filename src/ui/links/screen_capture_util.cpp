/*
 * Draws a camera into a render target of its own, or reads the finished screen, and turns the
 * pixels into a texture that can be saved as PNG. The camera path runs at once: redirect, render,
 * read back, restore. The screen path is a coroutine spread over two frames and writes its file
 * itself, without the check for an empty path that the other two share.
 */
#include "ui/links/screen_capture_util.h"

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/render/graphics.h"

namespace ScreenCaptureUtil {

using namespace Engine;

namespace {

/// Points a camera at another target for as long as it lives.
class Redirection {
public:
    Redirection(Camera& camera, std::shared_ptr<RenderTarget> target)
        : camera_(camera), previous_(std::exchange(camera.target, std::move(target))) {}
    ~Redirection() { camera_.target = std::move(previous_); }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    Camera& camera_;
    std::shared_ptr<RenderTarget> previous_;
};

// `redirection` has to live until the read is done, which goes through `camera.target`. Its
// destructor gives the camera its former target back even if rendering or reading throws.
std::shared_ptr<Texture> Photograph(Camera& camera, int width, int height) {
    const Redirection redirection(camera, std::make_shared<RenderTarget>(width, height));
    Graphics::Render(camera);
    std::shared_ptr<Texture> texture = Graphics::Read(*camera.target);
    for (ByteColor& pixel : texture->Pixels()) pixel.a = 255;
    texture->Apply();
    return texture;
}

void SaveAndLog(const Texture& texture, const std::filesystem::path& path, const std::string& label) {
    if (path.empty()) return;
    Core::File::WriteAtomic(path, texture.EncodePng());
    Core::Log::Info(label + path.string());
}

}  // namespace

std::shared_ptr<Texture> CaptureCamera(Camera& camera, Rect rect, const std::filesystem::path& path) {
    auto texture = Photograph(camera, Core::Number::Truncate(rect.width), Core::Number::Truncate(rect.height));
    SaveAndLog(*texture, path, "保存截屏到: ");
    return texture;
}

void SaveTexture(const Texture& texture, const std::filesystem::path& path) {
    SaveAndLog(texture, path, "保存texture: ");
}

// Both parameters are taken by value, since the routine still uses them after the call that made
// it has returned.
Routine CutScreenImage(std::filesystem::path path, std::function<void(const std::shared_ptr<Texture>&)> callBack) {
    co_await EndOfFrame();
    const std::shared_ptr<Texture> texture = Graphics::ReadScreen();
    texture->mipmaps = true;
    texture->Apply();
    co_await NextFrame();
    Core::File::WriteAtomic(path, texture->EncodePng());
    if (callBack) callBack(texture);
}

}  // namespace ScreenCaptureUtil
