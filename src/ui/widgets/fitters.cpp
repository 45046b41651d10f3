/*
 * Holds one fitter that copies a target's extra size plus an offset each frame, and one that
 * enlarges the main camera's view on screens narrower than the design.
 */
#include "ui/widgets/fitters.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/camera.h"
#include "platform/render/screen.h"

void UILayoutFitter::OnFrame() {
    if (target) GetUiRect().SetExtraSize(target->ExtraSize() + offset);
}

void UILayoutFitter::Describe(Core::TypeBuilder<UILayoutFitter>& type) {
    type.Name("UILayoutFitter").Base<Behaviour>();
    type.Field("target", &UILayoutFitter::target).Field("offset", &UILayoutFitter::offset);
}
REGISTER_TYPE(UILayoutFitter);

void CameraSizeFitter::Fit() const {
    const Core::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return;
    // The 64-bit products keep large sizes from overflowing. A design of 1080 by 1920 on a screen
    // of 1000 by 2000 gives 2160000 / 1920000 = 1.125, so a size of 5 becomes 5.625.
    const float needed = std::int64_t{width} * Engine::Screen::Height();
    const float available = std::int64_t{height} * Engine::Screen::Width();
    // A wider screen gives a ratio below 1, and max keeps the size. The test avoids dividing by
    // zero.
    camera->halfViewHeight = available > 0 ? std::max(size, size * (needed / available)) : size;
}

void CameraSizeFitter::Describe(Core::TypeBuilder<CameraSizeFitter>& type) {
    type.Name("CameraSizeFitter").Base<Behaviour>();
    type.Field("width", &CameraSizeFitter::width).Field("height", &CameraSizeFitter::height);
    type.Field("size", &CameraSizeFitter::size).Method("Fit", &CameraSizeFitter::Fit);
}
REGISTER_TYPE(CameraSizeFitter);
