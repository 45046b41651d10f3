#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/behaviour.h"

// Gadgets that drive rigid bodies.
namespace Game {

/// Pushes the body of its object, if there is one, in each fixed step.
class RigidBodyForceComponent : public Engine::Behaviour {
public:
    void OnFixedStep() override;

    static void Describe(Core::TypeBuilder<RigidBodyForceComponent>& type);

    Engine::Vector3 force;
    Engine::PushMode mode = Engine::PushMode::Force;
    bool relative = false;  ///< Whether `force` is along the object's own axes.
};

/// Spins the body of its object about its own axes.
class RigidBodyRotateComponent : public Engine::Behaviour {
public:
    void OnCreate() override;
    void OnFixedStep() override;

    static void Describe(Core::TypeBuilder<RigidBodyRotateComponent>& type);

    Engine::Vector3 angle;  ///< Euler angles per fixed step, not per second.

private:
    Engine::Ref<Engine::RigidBody> rigidbody;
};

/// Throws a body that enters its trigger volume upward.
class SpringComponent : public Engine::Behaviour {
public:
    void OnOverlapEnter(Engine::Collider& other) override;

    static void Describe(Core::TypeBuilder<SpringComponent>& type);
};

}  // namespace Game
