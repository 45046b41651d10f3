#pragma once

#include <functional>

#include "game/shell/game_behaviour.h"
#include "platform/physics/rigid_body.h"

/// Makes the body of its object chase a target over the ground. The body keeps no speed of its own but that of a fall.
class FllowMovement : public Universal::GameBehaviour {
public:
    /// Throws NullReferenceError without a target.
    Engine::Vector3 targetPos() const { return target->Position() + offset; }

    void OnFixedStep() override;

    static void Describe(Core::TypeBuilder<FllowMovement>& type);

    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset;
    float moveSpeed = 0;

    /// Within this distance it slows down evenly. At 0 it keeps its speed until it is there.
    float minDis = 0.5F;

    /// When set, this gives the speed in place of `moveSpeed`.
    std::function<float()> speedGetter;

protected:
    void OnCreate() override;

private:
    void Chase();

    Engine::Ref<Engine::RigidBody> _rigidbody;
};
