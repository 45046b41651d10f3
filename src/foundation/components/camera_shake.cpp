/*
 * Registers the camera shake subclass for reflection under its own name.
 */
#include "foundation/components/camera_shake.h"

void CameraShake_::Describe(Core::TypeBuilder<CameraShake_>& type) {
    type.Name("_CameraShake").Base<CameraShake>();
}
REGISTER_TYPE(CameraShake_);
