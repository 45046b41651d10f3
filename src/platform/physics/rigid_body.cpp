/*
 * Holds what game logic asks of a body until the next fixed step. Velocity changes are stored at
 * once, while accelerations gather and targets wait; SimulatedBody reads them as the step begins
 * and clears the pending ones as it ends.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/checks.h"
#include "platform/physics/space.h"
#include "platform/scene/loop.h"

namespace Engine {

void Describe(Core::TypeBuilder<PushMode>& type) {
    type.Name("Engine.PushMode")
        .Enumerators({{"Force", PushMode::Force},
                      {"Impulse", PushMode::Impulse},
                      {"VelocityChange", PushMode::VelocityChange},
                      {"Acceleration", PushMode::Acceleration}});
}

void RigidBody::SetMass(float mass) {
    // isnormal turns down zero, infinity, NaN and denormals, which leaves only negative numbers to
    // the second test.
    if (!std::isnormal(mass) || mass < 0) throw Core::ArgumentRangeError("A body's mass must be above zero");
    mass_ = mass;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    velocity_ = Physics::Finite(velocity);
}

void RigidBody::SetSpin(Vector3 spin) {
    spin_ = Physics::Finite(spin);
}

void RigidBody::Push(Vector3 amount, PushMode mode) {
    // Comes before the test for activity, so a bad amount throws even where the push would do
    // nothing.
    Physics::Finite(amount);
    if (!IsActive() || kinematic) return;
    const bool againstMass = mode == PushMode::Force || mode == PushMode::Impulse;
    // With a mass of 2, an amount of 4 adds 2 to the acceleration as Force and 2 to the velocity
    // as Impulse; the other two modes add the full 4.
    const bool atOnce = mode == PushMode::Impulse || mode == PushMode::VelocityChange;
    (atOnce ? velocity_ : acceleration_) += againstMass ? amount / mass_ : amount;
}

void RigidBody::MoveTo(Vector3 position) {
    nextPosition_ = Physics::Finite(position);
}

void RigidBody::TurnTo(Quaternion rotation) {
    // Folds four numbers into a vector of three: if z or w is not finite, neither is their sum.
    Physics::Finite({rotation.x, rotation.y, rotation.z + rotation.w});
    nextRotation_ = rotation.Normalized();
}

Vector3 RigidBody::Position() const {
    return nextPosition_.value_or(GetTransform().Position());
}

Quaternion RigidBody::Rotation() const {
    return nextRotation_.value_or(GetTransform().Rotation());
}

void RigidBody::OnActivate() {
    Loop::Service<Physics::Space>().Add(*this);
    RegroupColliders();
}

// Pending targets are dropped as well, or an old MoveTo would take effect after the next
// activation.
void RigidBody::OnDeactivate() {
    Loop::Service<Physics::Space>().Remove(*this);
    RegroupColliders();
    velocity_ = spin_ = acceleration_ = {};
    nextPosition_.reset();
    nextRotation_.reset();
    asleep_ = false;
}

void RigidBody::RegroupColliders() {
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider) collider->Invalidate();
    }
}

void RigidBody::Describe(Core::TypeBuilder<RigidBody>& type) {
    type.Name("Engine.RigidBody").Base<Component>();
    // Mass, velocity and spin go through their setters, so the checks there apply.
    type.Property("mass", &RigidBody::Mass, &RigidBody::SetMass);
    type.Field("drag", &RigidBody::drag);
    type.Field("spinDrag", &RigidBody::spinDrag);
    type.Field("feelsGravity", &RigidBody::feelsGravity);
    type.Field("kinematic", &RigidBody::kinematic);
    type.Field("lockRotation", &RigidBody::lockRotation);
    type.Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
    type.Property("spin", &RigidBody::Spin, &RigidBody::SetSpin);
}
REGISTER_TYPE(RigidBody);

}  // namespace Engine
