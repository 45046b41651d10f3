#pragma once

#include "game/characters/entity.h"
#include "platform/scene/layers.h"

namespace Game {

enum class MovementState {
    Move,
    Impact,  ///< Being knocked back.
    StandUp  ///< Held in place.
};

/// How a character gets about. Whoever steers it, the player or the computer, only writes Direction and the factors.
class BaseMovement : public Entity {
public:
    virtual bool OnGround() const = 0;

    /// The vertical speed; up is positive.
    virtual float GetGravity() const = 0;
    virtual bool IsMoving() const = 0;

    Engine::LayerSet impactMask;  ///< What knocks it back on contact.
    float moveSpeed = 2;          ///< Units a second.
    float moveFactor = 1;
    float rotateSpeed = 180;  ///< Degrees a second.
    float rotateFactor = 1;
    float jumpForce = 6;             ///< The upward speed of a jump.
    float jump_threshold = -0.5F;    ///< Having lost the ground, it jumps once its vertical speed is below this.
    float impactForce = 1;           ///< How far a knock-back carries it,
    float impactTime = 1;            ///< and in how many seconds.
    bool TransformDirection = true;  ///< Whether the player's input is relative to where it faces.

    Engine::Vector3 Direction;  ///< The wanted heading in the world. Its y is ignored.
    bool CanMove = true;        ///< Without it, it still turns, falls and jumps.
    bool CanJump = false;
    MovementState movementState = MovementState::Move;

    static void Describe(Core::TypeBuilder<BaseMovement>& type);

protected:
    /// Direction in the ground plane.
    Engine::Vector3 Heading() const { return {Direction.x, 0, Direction.z}; }

    /// Does nothing without a heading.
    void TurnToHeading(float maxDegrees);
};

}  // namespace Game
