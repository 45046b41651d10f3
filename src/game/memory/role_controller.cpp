/*
 * Runs a role's frame in a fixed order: get a command, move by it, then tell the animator if the
 * status has changed. Subclasses supply the command through GetCmd; the movement code records its
 * outcome in `CurStatus`, which is all that Animate looks at. Contacts are handled apart from
 * this, by an impulse on the other role's body.
 */
#include "game/memory/role_controller.h"

#include "game/memory/memory_challenge_controller.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"

namespace Games::MemoryChallenge {

using namespace Engine;

namespace {

/// The impulse for each unit between the two roles.
constexpr float kPushStrength = 7;

}  // namespace

void RoleController::OnCreate() {
    rigidBody = GetComponent<RigidBody>();
    if (body) animator = body->GetComponent<Animator>();
    isFail = false;
    CurStatus = RoleStatus::Idle;
}

void RoleController::OnFrame() {
    const bool frozen = MemoryChallengeController::instance->Status() == RoundStatus::RoundEnd;
    // At a round's end GetCmd is not even called, and None also brings a walking role back to
    // Idle.
    HandleCmd(frozen ? RoleCmd::None : GetCmd());
    Animate();
}

// Flags are handled one by one, so a role can walk and turn in the same frame. Both turns together
// cancel out, yet still count as Move.
void RoleController::HandleCmd(RoleCmd cmd) {
    if (cmd == RoleCmd::None) CurStatus = RoleStatus::Idle;
    if (HasFlag(cmd, RoleCmd::Forward)) WalkForward();
    if (HasFlag(cmd, RoleCmd::TurnLeft)) Turn(-1);
    if (HasFlag(cmd, RoleCmd::TurnRight)) Turn(1);
}

void RoleController::WalkForward() {
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + transform.Forward() * speed * Time::Delta());
    CurStatus = RoleStatus::Move;
}

void RoleController::Turn(float sign) {
    Transform& transform = GetTransform();
    const Quaternion turn = Quaternion::FromAxisAngle(Vector3::Up(), turnSpeed * sign * Time::Delta());
    transform.SetLocalRotation((transform.LocalRotation() * turn).Normalized());
    CurStatus = RoleStatus::Move;
}

void RoleController::Animate() {
    // Stores the new status and compares the old one with it, so the trigger fires once per change
    // and not in every frame. The first frame counts as a change, from None to Idle.
    if (std::exchange(_lastStatus, CurStatus) == CurStatus) return;
    // A body that picks a skin does so only after the role has been created.
    if (!animator && body) animator = body->GetComponentInChildren<Animator>();
    if (!animator) return;
    // Set before the trigger fires, so that a transition it starts finds the new status.
    animator->SetInt(_statusIndex, static_cast<int>(CurStatus));
    animator->Fire(_triggerIndex);
}

bool RoleController::PushAway(const Contact& collision) const {
    const SceneObject& object = collision.collider->Owner();
    const Ref<RoleController> other = object.GetComponent<RoleController>();
    if (!other || object.Layer() != Layers::IndexOf("Character")) return false;

    Vector3 away = other->GetTransform().Position() - GetTransform().Position();
    // Dropping the height keeps the shove level. The offset is not normalized: (0.5, 0.2, 0)
    // becomes an impulse of (3.5, 0, 0).
    away.y = 0;
    other->rigidBody->Push(away * kPushStrength, PushMode::Impulse);
    return true;
}

void RoleController::Describe(Core::TypeBuilder<RoleController>& type) {
    type.Name("Games.MemoryChallenge.RoleController").Base<Behaviour>();
    type.Field("body", &RoleController::body);
    type.Field("speed", &RoleController::speed);
    type.Field("turnSpeed", &RoleController::turnSpeed);
}
REGISTER_TYPE(RoleController);

}  // namespace Games::MemoryChallenge
