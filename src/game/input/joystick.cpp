/*
 * Turns presses and drags into a two-axis input and moves the handle to match. OnDrag measures the
 * pointer from the background, FormatInput drops an unused axis, the virtual HandleInput limits
 * the result, and the handle is placed from what is left in input_. Snapping happens only when
 * Horizontal() or Vertical() is read, so it never moves the handle.
 */
#include "game/input/joystick.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace Game {
namespace {

using namespace Engine;

constexpr Vector2 kMiddle{0.5F, 0.5F};

/// Degrees to either side of an axis within which the other axis snaps to 0.
constexpr float kSnapSector = 22.5F;

}  // namespace

void Joystick::SetUpOnce() {
    // baseRect_ doubles as the mark that setup has begun. SetUp assigns it first, so an override
    // that comes back here, as VariableJoystick's does through SetMode, does not start setup
    // again.
    if (!baseRect_) SetUp();
}

void Joystick::SetUp() {
    baseRect_ = Owner().GetOrAddComponent<UiRect>();
    canvas_ = GetComponentInParents<Canvas>();
    if (canvas_) {
        cam_ = canvas_->EventCamera();
    } else {
        Core::Log::Error("The Joystick is not placed inside a canvas");
    }
    background->SetPivot(kMiddle);
    handle->SetAnchor(kMiddle);
    handle->SetPivot(kMiddle);
    handle->SetOffset({});
}

void Joystick::OnDrag(const PointerEvent& event) {
    SetUpOnce();
    cam_ = canvas_->EventCamera();
    const Vector2 radius = background->Size() / 2;
    // `radius` is in canvas units and `reach` in screen pixels. For a background 200 wide at scale
    // 2 they are 100 and 200: a pull of 100 pixels gives an input of 0.5 at speed 1 and, with a
    // handle range of 1, a handle offset of 50.
    const Vector2 reach = radius * canvas_->ScaleFactor();
    if (reach.x == 0 || reach.y == 0) return;

    const Vector2 pulled = event.position - background->ScreenPosition(cam_);
    input_ = FormatInput(Vector2(pulled.x / reach.x, pulled.y / reach.y) * speed);
    HandleInput(input_.Length(), input_.Normalized(), radius, cam_);
    handle->SetOffset(input_ * radius * handleRange_);
}

Vector2 Joystick::FormatInput(Vector2 input) const {
    // Clearing the unused axis before the length is taken keeps sideways pull out of the dead zone
    // and rim tests.
    return {axisOptions == AxisOptions::Vertical ? 0 : input.x, axisOptions == AxisOptions::Horizontal ? 0 : input.y};
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/, const Ref<Camera>& /*camera*/) {
    // Between the dead zone and 1 the input stays as OnDrag set it, without rescaling: with a dead
    // zone of 0.2, a length of 0.2 gives 0 and 0.3 stays 0.3.
    if (magnitude <= deadZone_) {
        input_ = {};
    } else if (magnitude > 1) {
        input_ = normalised;
    }
}

void Joystick::Center() {
    input_ = {};
    if (handle) handle->SetOffset({});
}

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input_.x, AxisOptions::Horizontal) : input_.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input_.y, AxisOptions::Vertical) : input_.y;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1 : -1;
    if (axisOptions != AxisOptions::Both) return sign;

    // 0 when the stick points level, 90 when it points straight up or down. At 10 degrees above
    // right, x gives 1 and y gives 0; at 45 both give 1; at 80 x gives 0 and y gives 1.
    const float fromLevel = std::abs(Angle(Vector3(input_), Vector3::Up()) - 90);
    if (snapAxis == AxisOptions::Horizontal) return fromLevel > 90 - kSnapSector ? 0 : sign;
    return fromLevel < kSnapSector ? 0 : sign;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    const std::optional<Vector2> local = baseRect_->ScreenToLocal(screenPosition, cam_);
    // Moves the origin from the base's pivot to the background's anchor. With a base of 400 by
    // 400, its pivot in the middle and the anchor at (0, 0), a local point of (-100, -50) becomes
    // (100, 150).
    return local ? *local + (baseRect_->Pivot() - background->AnchorMax()) * baseRect_->Size() : Vector2();
}

void Describe(Core::TypeBuilder<AxisOptions>& type) {
    using enum AxisOptions;
    type.Name("Game.AxisOptions").Enumerators({{"Both", Both}, {"Horizontal", Horizontal}, {"Vertical", Vertical}});
}

void Joystick::Describe(Core::TypeBuilder<Joystick>& type) {
    type.Name("Game.Joystick").Base<Behaviour>();
    // Described as properties so that values pass through the setters, which turn a negative one
    // positive.
    type.Property("handleRange", &Joystick::HandleRange, &Joystick::SetHandleRange);
    type.Property("deadZone", &Joystick::DeadZone, &Joystick::SetDeadZone);
    type.Field("axisOptions", &Joystick::axisOptions);
    type.Field("snapX", &Joystick::snapX);
    type.Field("snapY", &Joystick::snapY);
    type.Field("speed", &Joystick::speed);
    type.Field("background", &Joystick::background);
    type.Field("handle", &Joystick::handle);
}
REGISTER_TYPE(Joystick);

void FixedJoystick::Describe(Core::TypeBuilder<FixedJoystick>& type) {
    type.Name("Game.FixedJoystick").Base<Joystick>();
}
REGISTER_TYPE(FixedJoystick);

}  // namespace Game
