#pragma once

#include "platform/physics/collider.h"

namespace Engine {

/// What OnControllerHit is told.
struct ControllerHit {
    Ref<Collider> collider;  ///< What the controller ran into.
    Vector3 point;           ///< On that collider, in the world.
    Vector3 normal;          ///< Points toward the controller.
};

/// An upright capsule that slides along what it hits, other controllers included. It has no mass: only Move displaces
/// it. It rests right on the ground, so a trigger volume that is to notice it must reach a little above that.
class CharacterController : public CapsuleCollider {
public:
    /// Moves by `motion` (world units), then reports each surface that it ran into to OnControllerHit on its own
    /// object. No move is too long to be stopped. Does nothing while it is inactive; throws ArgumentError when `motion`
    /// is not finite.
    void Move(Vector3 motion);

    /// Whether the last Move did not go up and ended on a surface no steeper than `slopeLimit`.
    bool IsGrounded() const { return grounded_; }

    /// Degrees. It stands still on a slope up to this, and cannot climb a steeper one.
    float slopeLimit = 45;

    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<CharacterController>& type);

private:
    bool IsCharacter() const override { return true; }

    bool grounded_ = false;
};

}  // namespace Engine
