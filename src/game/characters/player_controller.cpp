/*
 * Turns the player's input into the Direction that a BaseMovement on the same object follows.
 * OnCreate finds that movement, and OnFrame writes its Direction anew from the stick or the
 * pressed half of the screen, depending on mode. Activation in Joystick mode shows the stick and
 * subscribes to its drag events; deactivation undoes both.
 */
#include "game/characters/player_controller.h"

#include "game/hex_jump/game_ui.h"
#include "game/input/variable_joystick.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kRealFixedStep = 0.02F;

}  // namespace

Ref<VariableJoystick> PlayerController::joystick() {
    return HexJump::GameUI::Ins ? HexJump::GameUI::Ins->joystick : nullptr;
}

void PlayerController::OnCreate() {
    GameBehaviour::OnCreate();
    Ins = this;
    character = GetComponent<BaseMovement>();
}

void PlayerController::OnActivate() {
    GameBehaviour::OnActivate();
    const Ref<VariableJoystick> stick = joystick();
    if (!stick || mode != Mode::Joystick) return;
    stick->OnDragStart.Add(this, &PlayerController::OnDragStart);
    stick->OnDragEnd.Add(this, &PlayerController::OnDragEnd);
    stick->Owner().SetActive(true);
}

void PlayerController::OnDeactivate() {
    GameBehaviour::OnDeactivate();
    const Ref<VariableJoystick> stick = joystick();
    // The mode is not asked here, since it may have changed after activation.
    if (!stick) return;
    stick->OnDragStart.Remove(this, &PlayerController::OnDragStart);
    stick->OnDragEnd.Remove(this, &PlayerController::OnDragEnd);
    stick->Owner().SetActive(false);
}

void PlayerController::OnFrame() {
    Vector3 wanted;
    if (const Ref<VariableJoystick> stick = joystick(); stick && mode == Mode::Joystick) {
        const Vector2 pushed = stick->Direction();
        wanted = {pushed.x, 0, pushed.y};
        // A sideways push of 0.5 turns a rotateSpeed of 180 into 90 degrees a second; a push
        // straight up or down gives 0.
        character->rotateFactor = std::abs(pushed.x);
    }
    if (const HeldPointer* pointer = Input::PrimaryPointer(); pointer && mode == Mode::PointClick) {
        // The z stays 0, so the goal lies a quarter turn away. With TransformDirection on, it
        // moves along with the character, which keeps turning while the press lasts.
        wanted.x = pointer->position.x > Screen::Size().x / 2 ? 1 : -1;
    }
    character->Direction = character->TransformDirection ? GetTransform().Rotation() * wanted : wanted;
}

void PlayerController::SetTimeScale(float value) {
    Time::SetScale(value);
    // At half speed the step is 0.01 s of game time, which still makes 50 steps in a real second.
    Time::SetFixedDelta(kRealFixedStep * value);
}

void Describe(Core::TypeBuilder<PlayerController::Mode>& type) {
    using Mode = PlayerController::Mode;
    type.Name("Game.PlayerController.Mode");
    type.Enumerators({{"Joystick", Mode::Joystick}, {"PointClick", Mode::PointClick}});
}

void PlayerController::Describe(Core::TypeBuilder<PlayerController>& type) {
    type.Name("Game.PlayerController").Base<GameBehaviour>();
    type.Field("mode", &PlayerController::mode);
    type.Method("SetTimeScale", &PlayerController::SetTimeScale, {"value"});
}
REGISTER_TYPE(PlayerController);

}  // namespace Game
