/*
 * Decides where a computer role heads in each phase, and turns that point into turn and forward
 * commands. PickBoard and Choose store a board's position, and GetCmd steers toward it in later
 * frames. The random draws are made when a target is picked or the phase is entered, not in each
 * frame.
 */
#include "game/memory/ai_states.h"

#include "game/memory/memory_challenge_controller.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"

namespace Games::MemoryChallenge {

using namespace Engine;

namespace {

constexpr float kShortestPatrolSeconds = 2;
constexpr float kLongestPatrolSeconds = 5;

}  // namespace

std::unique_ptr<AIStateBase> AIStateBase::GetAIBase(RoundStatus status, AIController& controller) {
    switch (status) {
        case RoundStatus::Ready: return std::make_unique<AIStateReady>(controller);
        case RoundStatus::ShowPlatform: return std::make_unique<AIStateShowPlatform>(controller);
        case RoundStatus::ShowTarget: return std::make_unique<AIStateShowTarget>(controller);
        case RoundStatus::RoundEnd: return std::make_unique<AIStateRoundEnd>(controller);
        default: throw Core::ArgumentRangeError("status");
    }
}

RoleCmd AIStateBase::SteerToward(Vector3 point) const {
    // The two results are flags joined by |, so a role can turn and walk at once. Both are None
    // once it faces the point and is near it.
    return controller.GetCmdFromDirection(point - controller.GetTransform().Position()) |
           controller.GetCmdFromMoveTarget(point);
}

RoleCmd AIStateShowPlatform::GetCmd() {
    if (!controller.patrolBeforeShowTarget) return RoleCmd::None;
    // The next pick depends on time alone, so a role may turn away before it arrives.
    if (Time::Now() > _nextPickTime) PickBoard();
    return SteerToward(_targetPos);
}

void AIStateShowPlatform::PickBoard() {
    _targetPos = MemoryChallengeController::instance->GetRandomBoard()->GetTransform().Position();
    _nextPickTime = Time::Now() + Core::Random::Shared().Range(kShortestPatrolSeconds, kLongestPatrolSeconds);
}

void AIStateShowTarget::Enter() {
    // This needs the target image to be set already. It is, because the controller reports
    // ShowTarget only after that phase's Enter has returned.
    Choose(MemoryChallengeController::instance->GetRandomBoardByCorrectRate(controller.correctRate));
    _chooseOneMoreTime = controller.chooseAgainRate > Core::Random::Shared().Range(0.0F, 1.0F);
}

RoleCmd AIStateShowTarget::GetCmd() {
    const RoleCmd cmd = SteerToward(_targetPos);
    // No Forward flag means the board is less than 3 units away. The flag is then cleared, so the
    // role changes its mind at most once in a phase.
    if (_chooseOneMoreTime && !HasFlag(cmd, RoleCmd::Forward)) {
        Choose(MemoryChallengeController::instance->GetRandomOtherBoard(_targetBoard));
        _chooseOneMoreTime = false;
    }
    // This still steers for the old board; the new choice takes effect at the next call.
    return cmd;
}

void AIStateShowTarget::Choose(const Ref<ImageBoard>& board) {
    _targetBoard = board;
    _targetPos = board->GetTransform().Position();
}

}  // namespace Games::MemoryChallenge
