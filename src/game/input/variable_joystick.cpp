/*
 * Adds three modes to the stick: fixed in place, appearing where the press lands, or also trailing
 * a finger that pulls too far. One pointer holds the stick from press to release, and others are
 * ignored meanwhile. Both a lifted pointer and a deactivated object end the hold through Release.
 */
#include "game/input/variable_joystick.h"

#include "platform/render/camera.h"

namespace Game {

using namespace Engine;

void VariableJoystick::SetUp() {
    Joystick::SetUp();
    // Saved before a press can move the background, so that SetMode can return it here for the
    // fixed mode.
    fixedPosition_ = background->Offset();
    SetMode(joystickType_);
}

void VariableJoystick::SetMode(JoystickType joystickType) {
    // A call may come before the stick has begun; setup then applies the stored mode first, and
    // the lines below replace it.
    SetUpOnce();
    joystickType_ = joystickType;
    const bool fixed = joystickType == JoystickType::Fixed;
    if (fixed) background->SetOffset(fixedPosition_);
    background->Owner().SetActive(fixed);
}

void VariableJoystick::OnPointerDown(const PointerEvent& event) {
    if (isMoving_) return;
    SetUpOnce();
    // The hold is recorded before the base call below, because that calls the virtual OnDrag,
    // which comes back to this class and its IsHeldBy check.
    isMoving_ = true;
    pointerId_ = event.pointerId;
    if (joystickType_ != JoystickType::Fixed) {
        // Placed before the input is measured, so a press in these modes starts from the centre.
        background->SetOffset(ScreenPointToAnchoredPosition(event.position));
        background->Owner().SetActive(true);
    }
    Joystick::OnPointerDown(event);
    OnDragStart.Raise();
}

void VariableJoystick::OnDrag(const PointerEvent& event) {
    if (IsHeldBy(event)) Joystick::OnDrag(event);
}

void VariableJoystick::OnPointerUp(const PointerEvent& event) {
    if (IsHeldBy(event)) Release();
}

void VariableJoystick::OnDeactivate() {
    // If isMoving_ stayed set, OnPointerDown would turn down every later press.
    if (isMoving_) Release();
}

void VariableJoystick::Release() {
    isMoving_ = false;
    if (joystickType_ != JoystickType::Fixed && background) background->Owner().SetActive(false);
    // The input is back at zero before OnDragEnd is raised, so its listeners read a stick at rest.
    Center();
    OnDragEnd.Raise();
}

void VariableJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius, const Ref<Camera>& camera) {
    if (joystickType_ == JoystickType::Dynamic && magnitude > moveThreshold_) {
        // Shifts the background by the excess alone: with a threshold of 1, a length of 1.5 and a
        // radius of 100, it moves 50 towards the pointer.
        background->SetOffset(background->Offset() + normalised * (magnitude - moveThreshold_) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

void Describe(Core::TypeBuilder<JoystickType>& type) {
    using enum JoystickType;
    type.Name("Game.JoystickType").Enumerators({{"Fixed", Fixed}, {"Floating", Floating}, {"Dynamic", Dynamic}});
}

void VariableJoystick::Describe(Core::TypeBuilder<VariableJoystick>& type) {
    type.Name("Game.VariableJoystick").Base<Joystick>();
    type.Property("moveThreshold", &VariableJoystick::MoveThreshold, &VariableJoystick::SetMoveThreshold);
    // Bound to the field itself, so a value set this way does not run SetMode; SetUp applies it.
    type.Field("joystickType", &VariableJoystick::joystickType_).Private();
    type.Method("SetMode", &VariableJoystick::SetMode, {"joystickType"});
}
REGISTER_TYPE(VariableJoystick);

}  // namespace Game
