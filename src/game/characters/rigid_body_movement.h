#pragma once

#include "game/characters/base_movement.h"
#include "platform/physics/rigid_body.h"

namespace Game {

/// Movement for a character that is a RigidBody. It goes straight along Direction, the faster the longer that is, and
/// jumps when it loses the ground. The factors and CanMove do not apply. In the state Impact it tumbles until it is
/// slow.
class RigidBodyMovement : public BaseMovement {
public:
    /// Whether anything on another layer than its own is near its origin.
    bool OnGround() const override;
    float GetGravity() const override { return rig_->Velocity().y; }
    bool IsMoving() const override { return Direction != Engine::Vector3(); }

    float groundCastLength = 0.1F;  ///< The radius of the ground test, and its reach up and down.

    static void Describe(Core::TypeBuilder<RigidBodyMovement>& type);

protected:
    void OnCreate() override;
    void OnFixedStep() override;

private:
    void Walk();
    void JumpOffEdge();

    Core::Ref<Engine::RigidBody> rig_;
};

}  // namespace Game
