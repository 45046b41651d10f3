/*
 * Moves a body toward its target by position in each fixed step, then strips the velocity that
 * physics gave it.
 */
#include "game/gadgets/fllow_movement.h"

#include "platform/scene/time.h"

using namespace Engine;

void FllowMovement::OnCreate() {
    GameBehaviour::OnCreate();
    _rigidbody = GetComponent<RigidBody>();
}

void FllowMovement::OnFixedStep() {
    if (target) Chase();
    // Runs without a target too. A fall of -3 stays, but a rise of 3 becomes 0.
    _rigidbody->SetVelocity({0, std::min(_rigidbody->Velocity().y, 0.0F), 0});
}

void FllowMovement::Chase() {
    const Vector3 position = GetTransform().Position();
    Vector3 way = targetPos() - position;
    way.y = 0;
    const float distance = way.Length();
    const float stride = (speedGetter ? speedGetter() : moveSpeed) * Time::FixedDelta();
    // With minDis 0.5 and 0.25 to go, the step is half a stride. With minDis 0, the cap at
    // `distance` prevents overshooting.
    const float step = minDis > 0 ? stride * std::min(distance / minDis, 1.0F) : std::min(stride, distance);
    _rigidbody->MoveTo(position + way.Normalized() * step);
}

void FllowMovement::Describe(Core::TypeBuilder<FllowMovement>& type) {
    type.Name("FllowMovement").Base<GameBehaviour>();
    type.Field("target", &FllowMovement::target);
    type.Field("offset", &FllowMovement::offset);
    type.Field("moveSpeed", &FllowMovement::moveSpeed);
    type.Field("minDis", &FllowMovement::minDis);
}
REGISTER_TYPE(FllowMovement);
