/*
 * Steers a computer role by handing each request for a command to the state that matches the
 * controller's current phase. The phase is polled in GetCmd, not pushed, so a state is swapped
 * only when the role is next asked. States are made on first use and kept in _statesDict, and they
 * call back into the two steering helpers here.
 */
#include "game/memory/ai_controller.h"

#include "game/memory/ai_behaviour.h"
#include "game/memory/memory_challenge_controller.h"

namespace Games::MemoryChallenge {

using namespace Engine;

namespace {

constexpr float kAimDegrees = 10;
constexpr float kArrivalDistance = 3;

}  // namespace

void AIController::OnCreate() {
    RoleController::OnCreate();
    SwitchTo(RoundStatus::Ready);
}

RoleCmd AIController::GetCmd() {
    if (isFail) return RoleCmd::None;
    const RoundStatus status = MemoryChallengeController::instance->Status();
    if (status != curState_->Status()) SwitchTo(status);
    return curState_->GetCmd();
}

// The sign of the cross product's y tells the side: forward (0, 0, 1) with dir (-1, 0, 0) gives
// -1, hence TurnLeft. A dir straight behind gives 0, hence TurnRight.
RoleCmd AIController::GetCmdFromDirection(Vector3 dir) const {
    const Vector3 forward = GetTransform().Forward();
    if (Angle(forward, dir) <= kAimDegrees) return RoleCmd::None;
    return Cross(forward, dir).y < 0 ? RoleCmd::TurnLeft : RoleCmd::TurnRight;
}

RoleCmd AIController::GetCmdFromMoveTarget(Vector3 target) const {
    return Distance(GetTransform().Position(), target) < kArrivalDistance ? RoleCmd::None : RoleCmd::Forward;
}

void AIController::BuildTree() {
    const AIBehaviour::CmdBehaviourTree tree;
}

void AIController::SwitchTo(RoundStatus status) {
    // A state is made before the old one exits, so a status that GetAIBase rejects throws with
    // curState_ unchanged. Because states are reused, Enter has to reset whatever a state
    // remembers.
    if (!_statesDict.contains(status)) _statesDict.emplace(status, AIStateBase::GetAIBase(status, *this));
    AIStateBase& next = *_statesDict.at(status);
    if (curState_) curState_->Exit();
    next.Enter();
    curState_ = &next;
}

void AIController::Describe(Core::TypeBuilder<AIController>& type) {
    type.Name("Games.MemoryChallenge.AIController").Base<RoleController>();
    type.Field("patrolBeforeShowTarget", &AIController::patrolBeforeShowTarget);
    type.Field("correctRate", &AIController::correctRate);
    type.Field("chooseAgainRate", &AIController::chooseAgainRate);
}
REGISTER_TYPE(AIController);

}  // namespace Games::MemoryChallenge
