/*
 * Draws a frame with OpenGL ES: each camera's view into the screen or its target, then the
 * painters' overlay on the screen. DrawFrame first readies the textures and passes and clears the
 * screen, as a camera may leave the colours it finds. Needs a current context from construction
 * on.
 */
#include <algorithm>

#include "platform/render/gl/device_impl.h"
#include "platform/render/render_scene.h"
#include "platform/render/screen.h"

namespace Engine::Gl {
namespace {

GraphicsInfo AskDriver() {
    const auto text = [](GLenum name) -> std::string {
        const GLubyte* answer = glGetString(name);
        if (!answer) throw Core::NotSupportedError("There is no OpenGL ES context to draw with");
        return reinterpret_cast<const char*>(answer);
    };
    GraphicsInfo info{.name = text(GL_RENDERER), .vendor = text(GL_VENDOR), .api = text(GL_VERSION)};
    info.software = info.name.starts_with("llvmpipe") || info.name.starts_with("softpipe");
    return info;
}

void Clear(Color color) {
    // The frame holds premultiplied colours, as the flat shaders write them: red at alpha 0.5 is
    // cleared to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Device::Device() : info_(AskDriver()) {}

const Frame& Device::FitScreenFrame() {
    if (!screen_ || !screen_->Is(Screen::Width(), Screen::Height(), samples_)) {
        screen_.emplace(Screen::Width(), Screen::Height(), samples_);
    }
    return *screen_;
}

void Device::DrawFrame(Quality quality) {
    // Each step of quality doubles the samples: 0 gives 1, 2 gives 4.
    samples_ = 1 << static_cast<int>(quality);
    stats_ = {};
    textures_.BeginFrame();
    solids_.BeginFrame();
    flats_.BeginFrame();

    cameras_.clear();
    for (const Camera* camera : RenderScene::Current().cameras) {
        // Inserting before the first later camera keeps those of equal order as the scene lists
        // them.
        const auto isLater = [&](const Camera* other) { return other->order > camera->order; };
        cameras_.insert(std::find_if(cameras_.begin(), cameras_.end(), isLater), camera);
    }
    FitScreenFrame().Bind();
    Clear(Color::Black());
    for (const Camera* camera : cameras_) DrawCamera(*camera);
    DrawOverlay();
}

void Device::DrawCamera(const Camera& camera) {
    view_.Gather(camera);
    const std::vector<const Atmosphere*>& atmospheres = RenderScene::Current().atmospheres;
    const Atmosphere* atmosphere = atmospheres.empty() ? nullptr : atmospheres.back();

    (camera.target ? FrameOf(*camera.target) : FitScreenFrame()).Bind();
    // Depth starts anew for each camera, so nearer things in an earlier view cannot hide this one.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.backdrop == Backdrop::Color || (camera.backdrop == Backdrop::Sky && !atmosphere)) {
        Clear(camera.background);
    }
    // Solids go first because the flat pass tests against the depth they leave.
    solids_.Draw(camera, atmosphere, view_.Meshes());
    flats_.Draw(view_.Flats(), camera.ViewToClip() * camera.WorldToView(), true);
}

void Device::DrawOverlay() {
    overlay_.Clear();
    for (Painter* painter : RenderScene::Current().painters) painter->PaintOverlay(overlay_);
    const Vector2 size = Screen::Size();
    FitScreenFrame().Bind();
    // Maps pixels to clip space: on a screen 800 wide, x = 0, 400, 800 become -1, 0, 1. The frame
    // is bound again above because the last camera may have drawn to a target.
    flats_.Draw(overlay_, Matrix4::Compose({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 0}), false);
}

void Device::DropUnused() {
    textures_.DropUnused();
    solids_.DropUnused();
}

}  // namespace Engine::Gl
