/*
 * Turns held keys into the commands that RoleController::OnFrame carries out, and times how long
 * the player stands still while the target is shown. OnBegin subscribes to the controller's status
 * changes, so `MemoryChallengeController::instance` must be set by then. Contacts go through the
 * base's PushAway, whose answer decides whether `onBang` is raised.
 */
#include "game/memory/player_controller.h"

#include "game/memory/memory_challenge_controller.h"
#include "platform/animation/camera_rig.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace Games::MemoryChallenge {

using namespace Engine;

namespace {

constexpr float kUnshakableSeconds = 3;

// A key that is up yields None, which is 0 and so drops out of the `|` in GetCmd: W with D gives 1
// | 4 = 5.
RoleCmd WhileHeld(Key key, RoleCmd cmd) {
    return Input::IsHeld(key) ? cmd : RoleCmd::None;
}

}  // namespace

void PlayerController::OnBegin() {
    MemoryChallengeController::instance->OnStatusChange.Add(this, &PlayerController::OnRoundStatusChange);
    StartRoutine(DelayActivateCam());
}

RoleCmd PlayerController::GetCmd() {
    const RoleCmd cmd = WhileHeld(Key::W, RoleCmd::Forward) | WhileHeld(Key::A, RoleCmd::TurnLeft) |
                        WhileHeld(Key::D, RoleCmd::TurnRight);
    if (MemoryChallengeController::instance->Status() != RoundStatus::ShowTarget) return cmd;

    // Each call adds a whole frame's time, so GetCmd must run just once a frame.
    _timer = cmd == RoleCmd::None ? _timer + Time::Delta() : 0;
    if (_timer > kUnshakableSeconds) {
        Core::Log::Info("Unshakable");
        _timer = 0;
    }
    return cmd;
}

void PlayerController::OnContactEnter(const Contact& collision) {
    const bool bumped = PushAway(collision);
    Core::Log::Info("Bang");
    if (bumped) onBang.Raise();
}

void PlayerController::OnRoundStatusChange(RoundStatus status) {
    if (status == RoundStatus::Ready && !isFail) Core::Log::Info("Super Memory");
    // GetCmd leaves the timer alone in other phases, so an old count would otherwise carry over.
    if (status == RoundStatus::ShowTarget) _timer = 0;
}

Routine PlayerController::DelayActivateCam() {
    co_await EndOfFrame();
    if (const auto camera = GetComponentInChildren<VirtualCamera>()) camera->SetEnabled(true);
}

void PlayerController::Describe(Core::TypeBuilder<PlayerController>& type) {
    type.Name("Games.MemoryChallenge.PlayerController").Base<RoleController>();
    type.Field("onBang", &PlayerController::onBang);
}
REGISTER_TYPE(PlayerController);

}  // namespace Games::MemoryChallenge
