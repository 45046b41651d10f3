#pragma once

#include <map>
#include <memory>

#include "game/memory/ai_states.h"

namespace Games::MemoryChallenge {

/// A computer role. Its commands come from one state for each phase, entered in the first frame that sees the phase.
class AIController : public RoleController {
public:
    void OnCreate() override;
    RoleCmd GetCmd() override;

    /// A turn toward `dir`, unless that is within 10 degrees of straight ahead.
    RoleCmd GetCmdFromDirection(Engine::Vector3 dir) const;

    /// Forward, unless `target` is less than 3 units away.
    RoleCmd GetCmdFromMoveTarget(Engine::Vector3 target) const;

    /// Where a role driven by a behaviour tree would put that together. The tree is empty, and is not kept.
    void BuildTree();

    const AIStateBase* CurState() const { return curState_; }

    static void Describe(Core::TypeBuilder<AIController>& type);

    bool patrolBeforeShowTarget = false;  ///< Whether it wanders about during the flashes.
    float correctRate = 0;                ///< The probability that it heads for a board with the target image.
    float chooseAgainRate = 0;            ///< The probability that it then leaves for any other.

private:
    void SwitchTo(RoundStatus status);

    AIStateBase* curState_ = nullptr;
    std::map<RoundStatus, std::unique_ptr<AIStateBase>> _statesDict;
};

}  // namespace Games::MemoryChallenge
