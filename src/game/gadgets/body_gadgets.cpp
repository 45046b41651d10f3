/*
 * Three independent behaviours act on rigid bodies. Two drive the body of their own object in
 * fixed steps, and the third changes the speed of a body that enters its trigger.
 */
#include "game/gadgets/body_gadgets.h"

#include "platform/physics/collider.h"

namespace Game {

using namespace Engine;

namespace {
constexpr float kSpringSpeed = 10;
}

void RigidBodyForceComponent::OnFixedStep() {
    // A relative force turns with the object: after a quarter turn about y, a force along z pushes
    // along x.
    if (const auto body = GetComponent<RigidBody>())
        body->Push(relative ? GetTransform().Rotation() * force : force, mode);
}

void RigidBodyForceComponent::Describe(Core::TypeBuilder<RigidBodyForceComponent>& type) {
    type.Name("Game.RigidBodyForceComponent").Base<Behaviour>();
    type.Field("force", &RigidBodyForceComponent::force);
    type.Field("mode", &RigidBodyForceComponent::mode);
    type.Field("relative", &RigidBodyForceComponent::relative);
}
REGISTER_TYPE(RigidBodyForceComponent);

void RigidBodyRotateComponent::OnCreate() {
    rigidbody = GetComponent<RigidBody>();
}

void RigidBodyRotateComponent::OnFixedStep() {
    // Multiplying on the right turns the body about its own axes; on the left it would turn about
    // the world's.
    rigidbody->TurnTo(rigidbody->Rotation() * Quaternion::FromEuler(angle));
}

void RigidBodyRotateComponent::Describe(Core::TypeBuilder<RigidBodyRotateComponent>& type) {
    type.Name("Game.RigidBodyRotateComponent").Base<Behaviour>();
    type.Field("angle", &RigidBodyRotateComponent::angle);
}
REGISTER_TYPE(RigidBodyRotateComponent);

void SpringComponent::OnOverlapEnter(Collider& other) {
    if (const auto body = other.GetComponent<RigidBody>()) {
        // The vertical speed is replaced, not added to: a body falling at 20 leaves at 10, as a
        // resting one does.
        body->SetVelocity({body->Velocity().x, kSpringSpeed, body->Velocity().z});
    }
}

void SpringComponent::Describe(Core::TypeBuilder<SpringComponent>& type) {
    type.Name("Game.SpringComponent").Base<Behaviour>();
}
REGISTER_TYPE(SpringComponent);

}  // namespace Game
