/*
 * Drives a running character one frame at a time. ProcessMove takes the horizontal velocity from
 * Run or Reel, depending on movementState, and the vertical one from `gravity`, which JumpOrFall
 * updates, and hands both to the CharacterController in a single Move. A hit on something in
 * impactMask goes through PushBack, which switches the state to Impact; Reel switches it back once
 * the time is up.
 */
#include "game/characters/character_controller_movement.h"

#include "game/hex_jump/game_ui.h"
#include "platform/scene/time.h"

namespace Game {
namespace {

using namespace Engine;
using HexJump::GameUI;
using HexJump::SpecialEventType;

constexpr float kFallAcceleration = -9.8F;

/// The slight downward speed that keeps it in touch with the ground.
constexpr float kGroundedSpeed = -0.1F;
constexpr double kLongFallSeconds = 2;

}  // namespace

void CharacterControllerMovement::OnCreate() {
    characterController_ = GetComponent<CharacterController>();
    animtorController_ = GetComponent<CharacterAnimtorController>();
}

void CharacterControllerMovement::ProcessMove() {
    const float seconds = Time::Delta();
    // Stays zero in StandUp, which leaves only the vertical motion.
    Vector3 velocity;
    if (movementState == MovementState::Move) {
        velocity = Run(seconds);
    } else if (movementState == MovementState::Impact) {
        velocity = Reel();
    }
    JumpOrFall(seconds);
    characterController_->Move(Vector3(velocity.x, gravity, velocity.z) * seconds);

    if (timeFlying_ > 0 && timeFlying_ < Time::Now() && IsPlayer()) {
        GameUI::Announce(SpecialEventType::OnFallingLongTime);
        // Cleared so that one jump announces at most one long fall.
        timeFlying_ = kNotFlying;
    }
}

Vector3 CharacterControllerMovement::Run(float seconds) {
    TurnToHeading(rotateSpeed * rotateFactor * seconds);
    return CanMove ? GetTransform().Forward() * moveSpeed * moveFactor : Vector3();
}

Vector3 CharacterControllerMovement::Reel() {
    // Set in every reeling frame, so a jump asked for earlier is dropped and JumpOrFall cannot
    // start one.
    jumpState = JumpState::Spent;
    if (impact_timer >= Time::Now()) return impact_velocity;
    movementState = MovementState::Move;
    // The frame that finds the time over still gets the last velocity, and clears it.
    return std::exchange(impact_velocity, {});
}

void CharacterControllerMovement::JumpOrFall(float seconds) {
    // Past an edge the speed starts at -0.1. With frames of 0.02 s it falls to -0.296, -0.492 and
    // -0.688, so the jump comes in the fourth frame.
    if (gravity < jump_threshold) Jump();
    if (jumpState == JumpState::Requested) {
        jumpState = JumpState::Spent;
        gravity = jumpForce;
    }
    if (OnGround()) {
        jumpState = JumpState::Ready;
        gravity = kGroundedSpeed;
        timeFlying_ = kNotFlying;
    } else {
        gravity += kFallAcceleration * seconds;
    }
}

void CharacterControllerMovement::Jump() {
    if (jumpState != JumpState::Ready || !animtorController_) return;
    jumpState = JumpState::Requested;
    animtorController_->Jump();
    if (!IsPlayer()) return;
    GameUI::Announce(SpecialEventType::OnJump);
    timeFlying_ = Time::Now() + kLongFallSeconds;
}

void CharacterControllerMovement::OnControllerHit(const ControllerHit& hit) {
    const SceneObject& other = hit.collider->Owner();
    if (!impactMask.Has(other.Layer()) || &other == &Owner()) return;
    // Without its y the normal pushes only sideways; the vertical speed stays with `gravity`.
    PushBack(Vector3(hit.normal.x, 0, hit.normal.z).Normalized() * impactForce, impactTime);
    Clone(impactEffect)->GetTransform().SetPosition(hit.point);
}

void CharacterControllerMovement::PushBack(Vector3 velocity, float time) {
    // A distance of 3 over 0.5 s gives 6 units a second. A time of zero or less gives no speed,
    // and one so small that the division overflows is caught by isfinite.
    const float speed = time > 0 ? velocity.Length() / time : 0;
    impact_velocity = std::isfinite(speed) ? velocity.Normalized() * speed : Vector3();
    movementState = MovementState::Impact;
    impact_timer = Time::Now() + time;
    if (IsPlayer()) GameUI::Announce(SpecialEventType::OnImpact);
}

bool CharacterControllerMovement::IsMoving() const {
    return CanMove && movementState == MovementState::Move && moveFactor * moveSpeed > 0;
}

void CharacterControllerMovement::Describe(Core::TypeBuilder<CharacterControllerMovement>& type) {
    type.Name("Game.CharacterControllerMovement").Base<BaseMovement>();
    type.Field("impactEffect", &CharacterControllerMovement::impactEffect);
    type.Method("Jump", &CharacterControllerMovement::Jump);
    type.Method("PushBack", &CharacterControllerMovement::PushBack, {"velocity", "time"});
}
REGISTER_TYPE(CharacterControllerMovement);

}  // namespace Game
