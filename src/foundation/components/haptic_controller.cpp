/*
 * Gives a light tap through a haptics object that exists from OnCreate to OnTeardown; outside that
 * span, Impact does nothing.
 */
#include "foundation/components/haptic_controller.h"

void HapticController::Impact() {
    if (Vibrate && haptics_) haptics_->Tap();
}

void HapticController::OnCreate() {
    instance_ = this;
    haptics_.emplace();
}

void HapticController::Describe(Core::TypeBuilder<HapticController>& type) {
    type.Name("HapticController").Base<Behaviour>();
    type.Field("Vibrate", &HapticController::Vibrate).Method("Impact", &HapticController::Impact);
}
REGISTER_TYPE(HapticController);
