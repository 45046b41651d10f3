/*
 * Shifts the image's UV rectangle by speed times frame time; the offset is never wrapped, so a
 * lasting scroll needs a texture that repeats.
 */
#include "vek/stage/uv_animator.h"

#include "platform/scene/time.h"

namespace Vek::Stage {

void UVAnimator::OnFrame() {
    Engine::Rect shown = image_->UvRect();
    shown.x += uvSpeed.x * Engine::Time::Delta();
    shown.y += uvSpeed.y * Engine::Time::Delta();
    image_->SetUvRect(shown);
}

void UVAnimator::Describe(Core::TypeBuilder<UVAnimator>& type) {
    type.Name("Vek.Stage.UVAnimator").Base<Behaviour>();
    type.Field("uvSpeed", &UVAnimator::uvSpeed);
}
REGISTER_TYPE(UVAnimator);

}  // namespace Vek::Stage
