#pragma once

#include <memory>

#include "game/memory/image_board.h"
#include "game/memory/role_controller.h"
#include "game/memory/round_status.h"

namespace Games::MemoryChallenge {

class AIController;

/// What a computer role does in one phase of a round.
class AIStateBase {
public:
    explicit AIStateBase(AIController& controller) : controller(controller) {}
    virtual ~AIStateBase() = default;

    /// A new state for one of the four phases. Throws ArgumentRangeError for any other value.
    static std::unique_ptr<AIStateBase> GetAIBase(RoundStatus status, AIController& controller);

    virtual RoundStatus Status() const = 0;
    virtual void Init() {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual RoleCmd GetCmd() = 0;

protected:
    RoleCmd SteerToward(Engine::Vector3 point) const;

    AIController& controller;  ///< Owns this state.
};

class AIStateReady : public AIStateBase {
public:
    using AIStateBase::AIStateBase;

    RoundStatus Status() const override { return RoundStatus::Ready; }
    RoleCmd GetCmd() override { return RoleCmd::None; }
};

/// A role that patrols heads for another board every few seconds; any other stands still.
class AIStateShowPlatform : public AIStateBase {
public:
    using AIStateBase::AIStateBase;

    RoundStatus Status() const override { return RoundStatus::ShowPlatform; }
    void Enter() override { PickBoard(); }
    RoleCmd GetCmd() override;

private:
    void PickBoard();

    Engine::Vector3 _targetPos;
    double _nextPickTime = 0;
};

/// Runs to the board that it believes in, and may have second thoughts once there.
class AIStateShowTarget : public AIStateBase {
public:
    using AIStateBase::AIStateBase;

    RoundStatus Status() const override { return RoundStatus::ShowTarget; }
    void Enter() override;
    RoleCmd GetCmd() override;

private:
    void Choose(const Engine::Ref<ImageBoard>& board);

    Engine::Vector3 _targetPos;
    Engine::Ref<ImageBoard> _targetBoard;
    bool _chooseOneMoreTime = false;
};

class AIStateRoundEnd : public AIStateBase {
public:
    using AIStateBase::AIStateBase;

    RoundStatus Status() const override { return RoundStatus::RoundEnd; }
    RoleCmd GetCmd() override { return RoleCmd::None; }
};

}  // namespace Games::MemoryChallenge
