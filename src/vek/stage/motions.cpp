/*
 * Sets positions and rotations in the late frame, each time from a source and not from the
 * previous result, so no error builds up. The source is a target for AttachController, the main
 * camera for LookCamera, and the clock with a stored start position for UpDownFloat.
 */
#include "vek/stage/motions.h"

#include <cmath>

#include "foundation/util/string_extension.h"
#include "foundation/util/transform_extension.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace Vek::Stage {

using namespace Engine;

void AttachController::Attach(const Ref<Transform>& target) {
    if (!target) return;
    target_ = Tarn::Util::StringExtension::IsNullOrEmpty(attach_child_name)
                  ? target
                  : Tarn::Util::TransformExtension::FindInAllChild(*target, attach_child_name);
    // Moves at once, so the object does not stay at its old place until the next late frame.
    Follow();
}

void AttachController::Follow() const {
    // Without a target the object rests where it last was.
    if (!target_) return;
    GetTransform().SetPosition(target_->Position() + offset);
    GetTransform().SetRotation(target_->Rotation());
}

void AttachController::Describe(Core::TypeBuilder<AttachController>& type) {
    type.Name("Vek.Stage.AttachController").Base<Behaviour>();
    type.Field("attach_child_name", &AttachController::attach_child_name);
    type.Field("offset", &AttachController::offset);
    type.Method("Attach", &AttachController::Attach, {"target"});
}
REGISTER_TYPE(AttachController);

void LookCamera::OnLateFrame() {
    // While there is no main camera, the last rotation stays.
    if (const Ref<Camera> camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void LookCamera::Describe(Core::TypeBuilder<LookCamera>& type) {
    type.Name("Vek.Stage.LookCamera").Base<Behaviour>();
}
REGISTER_TYPE(LookCamera);

void UpDownFloat::OnLateFrame() {
    // A speed of 2 and a range of 0.5 swing between 0.5 below and 0.5 above the start, once in
    // about 3.14 seconds.
    const auto swing = static_cast<float>(std::sin(Time::Now() * speed));
    GetTransform().SetLocalPosition(pos_ + Vector3::Up() * swing * range);
}

void UpDownFloat::Describe(Core::TypeBuilder<UpDownFloat>& type) {
    type.Name("Vek.Stage.UpDownFloat").Base<Behaviour>();
    type.Field("speed", &UpDownFloat::speed);
    type.Field("range", &UpDownFloat::range);
}
REGISTER_TYPE(UpDownFloat);

}  // namespace Vek::Stage
