/*
 * Moves a RigidBody character in fixed steps. In Move it locks the rotation, walks and then checks
 * for lost ground; in Impact it leaves the body to physics until it is slow; in StandUp it does
 * neither and leaves the lock as it was.
 */
#include "game/characters/rigid_body_movement.h"

#include "platform/physics/physics.h"
#include "platform/scene/time.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kRecoverySpeed = 0.5F;

}  // namespace

void RigidBodyMovement::OnCreate() {
    rig_ = GetComponent<RigidBody>();
}

void RigidBodyMovement::OnFixedStep() {
    if (movementState == MovementState::Impact) {
        rig_->lockRotation = false;
        // The lock returns in the next step, when the Move branch runs.
        if (rig_->Velocity().Length() < kRecoverySpeed) movementState = MovementState::Move;
    } else if (movementState == MovementState::Move) {
        rig_->lockRotation = true;
        if (IsMoving()) Walk();
        JumpOffEdge();
    }
}

void RigidBodyMovement::Walk() {
    TurnToHeading(rotateSpeed * Time::FixedDelta());
    // The heading is not normalized: with a moveSpeed of 2 and a step of 0.02 s, a length of 1
    // covers 0.04 units.
    rig_->MoveTo(GetTransform().Position() + Heading() * moveSpeed * Time::FixedDelta());
}

// CanJump remembers the last contact with the ground. Reading it also clears it, so losing the
// ground gives one jump and not one in each airborne step.
void RigidBodyMovement::JumpOffEdge() {
    if (OnGround()) {
        CanJump = true;
    } else if (std::exchange(CanJump, false)) {
        const Vector3 velocity = rig_->Velocity();
        rig_->SetVelocity({velocity.x, jumpForce, velocity.z});
    }
}

bool RigidBodyMovement::OnGround() const {
    const Vector3 origin = GetTransform().Position();
    const Vector3 reach = Vector3::Up() * groundCastLength;
    // Inverting the bits of its own layer keeps the character itself from counting as ground.
    const LayerSet others{~LayerSet::Of(Owner().Layer()).value};
    return Physics::TouchesCapsule(origin - reach, origin + reach, groundCastLength, others);
}

void RigidBodyMovement::Describe(Core::TypeBuilder<RigidBodyMovement>& type) {
    type.Name("Game.RigidBodyMovement").Base<BaseMovement>();
    type.Field("groundCastLength", &RigidBodyMovement::groundCastLength);
}
REGISTER_TYPE(RigidBodyMovement);

}  // namespace Game
