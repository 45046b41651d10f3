#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/behaviour.h"

namespace Games::MemoryChallenge {

/// What a role is to do in one frame. Commands combine with `|`. Jump has no effect.
enum class RoleCmd { None = 0, Forward = 1, TurnLeft = 2, TurnRight = 4, Jump = 8 };

constexpr RoleCmd operator|(RoleCmd a, RoleCmd b) {
    return static_cast<RoleCmd>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RoleCmd cmd, RoleCmd flag) {
    return (cmd | flag) == cmd;
}

/// The values of the animator's parameter "Status". Roles use Idle and Move.
enum class RoleStatus { None, Idle, Move, Jump, Win, Lose };

/// A character of the memory challenge: it walks and turns as commanded, except at a round's end, and shoves away the
/// roles that it meets.
class RoleController : public Engine::Behaviour {
public:
    void OnCreate() override;
    void OnFrame() override;

    virtual RoleCmd GetCmd() { return RoleCmd::None; }
    virtual void HandleCmd(RoleCmd cmd);

    void OnContactEnter(const Engine::Contact& collision) override { PushAway(collision); }

    static void Describe(Core::TypeBuilder<RoleController>& type);

    Engine::Ref<Engine::Transform> body;  ///< The visible child, with an Animator on it or its skin, or none.
    float speed = 0;                      ///< Units a second.
    float turnSpeed = 0;                  ///< Degrees a second.
    bool isFail = false;                  ///< It has fallen, and is out of this game.
    RoleStatus CurStatus = RoleStatus::None;
    Engine::Ref<Engine::RigidBody> rigidBody;
    Engine::Ref<Engine::Animator> animator;

protected:
    /// Tells whether the other was a role.
    bool PushAway(const Engine::Contact& collision) const;

private:
    static constexpr Engine::ParameterKey _triggerIndex{"Trigger"};
    static constexpr Engine::ParameterKey _statusIndex{"Status"};

    void WalkForward();
    void Turn(float sign);
    void Animate();

    RoleStatus _lastStatus = RoleStatus::None;
};

}  // namespace Games::MemoryChallenge
