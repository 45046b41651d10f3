/*
 * Adds a fading swing to the local position from a routine, one step a frame, and remembers in
 * offset_ what it added, so that just this much is taken off again and movement by others is kept.
 */
#include "platform/animation/camera_shake.h"

#include "platform/scene/time.h"

namespace Engine {
namespace {

/// The two axes swing at rates that do not divide, so that the path never looks regular.
constexpr float kVerticalRate = 0.73F;

}  // namespace

void CameraShake::Shake() {
    if (!IsActive()) return;
    // The stopped run leaves its offset in place, and the next SetOffset replaces it.
    run_.Stop();
    run_ = StartRoutine(Run());
}

Routine CameraShake::Run() {
    for (float time = 0; time < duration; time += Time::Delta()) {
        const float phase = 2 * kPi * swingsPerSecond * time;
        const Vector3 swing(std::sin(phase), std::cos(phase * kVerticalRate), 0);
        // The rotation turns the swing to the object's own axes. With reach 0.2 and duration 0.4,
        // the swing is down to 0.15 after 0.1 seconds.
        SetOffset(GetTransform().LocalRotation() * swing * (reach * (1 - time / duration)));
        co_await NextFrame();
    }
    SetOffset({});
}

void CameraShake::SetOffset(Vector3 offset) {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() - offset_ + offset);
    offset_ = offset;
}

void CameraShake::OnDeactivate() {
    run_.Stop();
    SetOffset({});
}

void CameraShake::Describe(Core::TypeBuilder<CameraShake>& type) {
    type.Name("Engine.CameraShake").Base<Behaviour>();
    type.Field("reach", &CameraShake::reach).Field("duration", &CameraShake::duration);
    type.Field("swingsPerSecond", &CameraShake::swingsPerSecond);
    type.Method("Shake", &CameraShake::Shake);
}
REGISTER_TYPE(CameraShake);

}  // namespace Engine
