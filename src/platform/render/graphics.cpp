/*
 * Implements the engine's drawing switch and its public calls on top of one device, held in a
 * service of the current loop. Starting creates the device, after which a callback in the Draw
 * stage renders each frame unless suspended. Queries give empty results before that, while calls
 * that need a device go through `StartedDevice`, which throws.
 */
#include "platform/render/graphics.h"

#include "platform/render/gl/device_impl.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/scene/loop.h"

namespace Engine {

void Describe(Core::TypeBuilder<Quality>& type) {
    type.Name("Engine.Quality");
    type.Enumerators({{"Low", Quality::Low}, {"Medium", Quality::Medium}, {"High", Quality::High}});
}

namespace Graphics {
namespace {

struct State {
    State() {
        // The callback keeps `this`, so the State must stay at one address.
        Loop::Current().Schedule(Stage::Draw, [this] {
            if (!device || suspended) return;
            device->DrawFrame(quality);
            // An offscreen context has no surface to copy to.
            if (!offscreen) device->ScreenFrame().Present();
        });
    }

    // Declared before the device so that it is destroyed after it, as releasing OpenGL objects
    // needs a current context.
    std::optional<Gl::OffscreenContext> offscreen;
    std::optional<Gl::Device> device;
    Quality quality = Quality::Low;
    bool suspended = false;
};

State& Current() {
    return Loop::Service<State>();
}

Gl::Device& StartedDevice() {
    if (!IsStarted()) throw Core::InvalidOperationError("Drawing has not been started");
    return *Current().device;
}

}  // namespace

void StartOnCurrentContext() {
    if (IsStarted()) return;
    // Replaces any quality chosen before the start.
    SetQuality(Current().device.emplace().Info().software ? Quality::Low : Quality::High);
}

void StartOffscreen() {
    if (IsStarted()) return;
    // The device needs a current context, so this comes first.
    Current().offscreen.emplace();
    StartOnCurrentContext();
}

bool IsStarted() {
    return Current().device.has_value();
}

void SetSuspended(bool suspended) {
    Current().suspended = suspended;
}

bool IsSuspended() {
    return Current().suspended;
}

Quality GetQuality() {
    return Current().quality;
}

void SetQuality(Quality quality) {
    Current().quality = Clamp(quality, Quality::Low, Quality::High);
}

GraphicsInfo Info() {
    return IsStarted() ? StartedDevice().Info() : GraphicsInfo();
}

DrawStats Stats() {
    return IsStarted() ? StartedDevice().Stats() : DrawStats();
}

void ReleaseUnused() {
    if (IsStarted()) StartedDevice().DropUnused();
}

void Render(const Camera& camera) {
    StartedDevice().DrawCamera(camera);
}

std::shared_ptr<Texture> ReadScreen() {
    std::shared_ptr<Texture> picture = StartedDevice().ScreenFrame().Read();
    for (ByteColor& pixel : picture->Pixels()) pixel.a = 255;
    return picture;
}

std::shared_ptr<Texture> Read(const RenderTarget& target) {
    std::shared_ptr<Texture> picture = StartedDevice().FrameOf(target).Read();
    for (ByteColor& pixel : picture->Pixels()) {
        // Nothing can be recovered from a clear pixel, and its alpha would be a divisor of zero.
        if (pixel.a == 0) continue;
        const Color premultiplied = pixel.ToColor();
        // Undoes the premultiplication: (51, 0, 0, 51) becomes (255, 0, 0, 51). The scaling
        // affects alpha as well, so that is put back.
        pixel = ByteColor::From((premultiplied * (1 / premultiplied.a)).WithAlpha(premultiplied.a));
    }
    return picture;
}

void Finish() {
    // Called only for its check, so that glFinish is not reached while drawing is off.
    StartedDevice();
    glFinish();
}

}  // namespace Graphics
}  // namespace Engine
