#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/maths/quaternion.h"

namespace Engine {

namespace Physics {
class SimulatedBody;
}

/// What the vector given to RigidBody::Push stands for.
enum class PushMode {
    Force,           ///< Acts through the next step, against the mass.
    Impulse,         ///< Acts at once, against the mass.
    VelocityChange,  ///< Acts at once, whatever the mass.
    Acceleration     ///< Acts through the next step, whatever the mass.
};
void Describe(Core::TypeBuilder<PushMode>& type);

/// Hands its object over to the simulation, with the solid colliders on it and below it as its shape.
///
/// It follows when its transform is moved, and loses all motion when it is deactivated. Game logic sees it where the
/// last fixed step left it; from OnLateFrame until the frame is shown it stands between its last two steps, so that it
/// is drawn smoothly at any frame rate. A vector that is not finite throws ArgumentError.
class RigidBody : public Component {
public:
    /// Must be above zero, or ArgumentRangeError is thrown.
    float Mass() const { return mass_; }
    void SetMass(float mass);

    /// In world space: units a second, and degrees a second about each axis.
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    Vector3 Spin() const { return spin_; }
    void SetSpin(Vector3 spin);

    /// Acts on its centre, in world space. Does nothing to a body that is inactive or kinematic.
    void Push(Vector3 amount, PushMode mode = PushMode::Force);

    /// Takes it there during the next fixed step. A kinematic body shoves and carries others as it goes.
    void MoveTo(Vector3 position);
    void TurnTo(Quaternion rotation);

    /// Where MoveTo and TurnTo are about to take it, or else where it is.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// A body that has come to rest is not simulated until something disturbs it.
    bool IsAsleep() const { return asleep_; }

    float drag = 0;  ///< The share of its velocity that it loses, per second.
    float spinDrag = 0.05F;
    bool feelsGravity = true;
    bool kinematic = false;     ///< Nothing moves it but MoveTo, TurnTo and its transform.
    bool lockRotation = false;  ///< The simulation does not turn it.

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<RigidBody>& type);

private:
    friend class Physics::SimulatedBody;

    void RegroupColliders();

    float mass_ = 1;
    Vector3 velocity_;
    Vector3 spin_;
    Vector3 acceleration_;  ///< Gathered for the next step.
    std::optional<Vector3> nextPosition_;
    std::optional<Quaternion> nextRotation_;
    bool asleep_ = false;
};

}  // namespace Engine
