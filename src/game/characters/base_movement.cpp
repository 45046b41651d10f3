/*
 * Turns a character toward its heading and registers the settings that its movement classes share.
 * Derived classes call TurnToHeading once per step with the degrees that step allows, which
 * spreads a turn over several steps.
 */
#include "game/characters/base_movement.h"

namespace Game {

using namespace Engine;

void BaseMovement::TurnToHeading(float maxDegrees) {
    const Vector3 heading = Heading().Normalized();
    if (heading == Vector3()) return;
    Transform& body = GetTransform();
    // At the default 180 degrees a second, a step of 0.02 s allows 3.6 degrees, so a quarter turn
    // takes 25 steps.
    body.SetRotation(TurnToward(body.Rotation(), Quaternion::LookAlong(heading), maxDegrees));
}

void BaseMovement::Describe(Core::TypeBuilder<BaseMovement>& type) {
    type.Name("Game.BaseMovement").Base<Entity>();
    type.Field("impactMask", &BaseMovement::impactMask);
    type.Field("moveSpeed", &BaseMovement::moveSpeed);
    type.Field("moveFactor", &BaseMovement::moveFactor);
    type.Field("rotateSpeed", &BaseMovement::rotateSpeed);
    type.Field("rotateFactor", &BaseMovement::rotateFactor);
    type.Field("jumpForce", &BaseMovement::jumpForce);
    type.Field("jump_threshold", &BaseMovement::jump_threshold);
    type.Field("impactForce", &BaseMovement::impactForce);
    type.Field("impactTime", &BaseMovement::impactTime);
    type.Field("TransformDirection", &BaseMovement::TransformDirection);
    type.Field("Direction", &BaseMovement::Direction).Mark(Core::Transient{});
    type.Field("CanMove", &BaseMovement::CanMove).Mark(Core::Transient{});
}
REGISTER_TYPE(BaseMovement);

}  // namespace Game
