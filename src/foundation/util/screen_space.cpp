#include "foundation/util/screen_space.h"

#include "foundation/util/rect_extension.h"
#include "platform/core/reflection.h"
#include "platform/render/screen.h"

namespace Tarn::Util {
namespace {

using Engine::Vector2;
using Engine::Vector3;

struct View {
    View() { Measure(); }

    void Measure() {
        if (!camera) camera = Engine::Camera::Main();
        if (!camera) return;
        const Vector2 pixels = Engine::Screen::Size();
        top = camera->ViewportToWorld({1, 1, 0}).y;
        right = top * (pixels.x / pixels.y);
        if (lockRadio) top = right * ScreenSpace::DesignRadio();
    }

    bool lockRadio = true;
    float right = 0;
    float top = 0;
    Core::Ref<Engine::Camera> camera;
};

View& TheView() {
    static View view;
    return view;
}

}  // namespace

bool ScreenSpace::LockRadio() {
    return TheView().lockRadio;
}

void ScreenSpace::SetLockRadio(bool value) {
    TheView().lockRadio = value;
    UpdateScreenParam();
}

Core::Ref<Engine::Camera> ScreenSpace::ScreenCamera() {
    return TheView().camera;
}

void ScreenSpace::SetCamera(Core::Ref<Engine::Camera> camera) {
    TheView().camera = camera;
    UpdateScreenParam();
}

void ScreenSpace::UpdateScreenParam() {
    TheView().Measure();
}

float ScreenSpace::WorldSpaceRightX() {
    return TheView().right;
}

float ScreenSpace::WorldSpaceTopY() {
    return TheView().top;
}

Engine::Rect ScreenSpace::WorldSpaceRect() {
    return {WorldSpaceLeftX(), WorldSpaceTopY(), WorldSpaceWidth(), WorldSpaceHeight()};
}

bool ScreenSpace::WorldSpcaeContains(Vector2 pos, float offset) {
    const auto screen = Engine::Rect::FromCorners(WorldSpaceLeftBottom().XY(), WorldSpaceRightTop().XY());
    return RectExtension::Expand(screen, offset).Contains(pos);
}

Vector3 ScreenSpace::ScreenToWorldByMinMax(float x, float y, float min, float max, bool clamp) {
    auto fraction = [=](float value) { return ((clamp ? Engine::Clamp(value, min, max) : value) - min) / (max - min); };
    return {WorldSpaceLeftX() + fraction(x) * WorldSpaceWidth(), WorldSpaceTopY() - fraction(y) * WorldSpaceHeight(),
            0};
}

Vector2 ScreenSpace::WorldToScreenByMinMax(float x, float y, float min, float max, bool clamp) {
    const auto lerp = clamp ? Engine::Lerp<float> : Engine::Extrapolate<float>;
    return {lerp(min, max, (x - WorldSpaceLeftX()) / WorldSpaceWidth()),
            lerp(min, max, (WorldSpaceTopY() - y) / WorldSpaceHeight())};
}

Vector3 ScreenSpace::ScreenToWorldByMinMax(Vector2 screenPos, float min, float max, bool clamp) {
    return ScreenToWorldByMinMax(screenPos.x, screenPos.y, min, max, clamp);
}

Vector2 ScreenSpace::WorldToScreenByMinMax(Vector2 screenPos, float min, float max, bool clamp) {
    return WorldToScreenByMinMax(screenPos.x, screenPos.y, min, max, clamp);
}

Vector3 ScreenSpace::ScreenToWorld(Vector2 screenPos, bool clamp) {
    return ScreenToWorld(screenPos.x, screenPos.y, clamp);
}

Vector3 ScreenSpace::ScreenToWorld(float x, float y, bool clamp) {
    return ScreenToWorldByMinMax(x, y, -1, 1, clamp);
}

Vector2 ScreenSpace::WorldToScreen(Vector2 screenPos, bool clamp) {
    return WorldToScreen(screenPos.x, screenPos.y, clamp);
}

Vector2 ScreenSpace::WorldToScreen(float x, float y, bool clamp) {
    return WorldToScreenByMinMax(x, y, -1, 1, clamp);
}

Vector3 ScreenSpace::ScreenToWorldByZeroOne(Vector2 screenPos, bool clamp) {
    return ScreenToWorldByZeroOne(screenPos.x, screenPos.y, clamp);
}

Vector3 ScreenSpace::ScreenToWorldByZeroOne(float x, float y, bool clamp) {
    return ScreenToWorldByMinMax(x, y, 0, 1, clamp);
}

Vector2 ScreenSpace::WorldToScreenByZeroOne(Vector2 screenPos, bool clamp) {
    return WorldToScreenByZeroOne(screenPos.x, screenPos.y, clamp);
}

Vector2 ScreenSpace::WorldToScreenByZeroOne(float x, float y, bool clamp) {
    return WorldToScreenByMinMax(x, y, 0, 1, clamp);
}

void ScreenSpace::Describe(Core::TypeBuilder<ScreenSpace>& type) {
    type.Name("Tarn.Util.ScreenSpace").Base<Engine::Behaviour>();
}
REGISTER_TYPE(ScreenSpace);

void ScreenSpaceHelper::Describe(Core::TypeBuilder<ScreenSpaceHelper>& type) {
    type.Name("Tarn.Util.ScreenSpaceHelper").Base<Engine::Behaviour>();
}
REGISTER_TYPE(ScreenSpaceHelper);

}  // namespace Tarn::Util
