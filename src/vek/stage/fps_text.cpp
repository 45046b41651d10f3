/*
 * Counts frames and real time until a second is full, then writes the count and starts from zero.
 * At 0.4 seconds a frame, the third frame reaches 1.2 and shows "FPS:3".
 */
#include "vek/stage/fps_text.h"

#include "platform/scene/time.h"

namespace Vek::Stage {

void FPSText::OnFrame() {
    if (!label_) return;
    ++frames_;
    seconds_ += Engine::Time::RealDelta();
    if (seconds_ < 1) return;
    label_->SetText("FPS:" + std::to_string(frames_));
    frames_ = 0;
    seconds_ = 0;
}

void FPSText::Describe(Core::TypeBuilder<FPSText>& type) {
    type.Name("Vek.Stage.FPSText").Base<Behaviour>();
}
REGISTER_TYPE(FPSText);

}  // namespace Vek::Stage
