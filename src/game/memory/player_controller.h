#pragma once

#include "game/memory/role_controller.h"
#include "game/memory/round_status.h"
#include "platform/scene/bound_event.h"

namespace Games::MemoryChallenge {

/// The player's role: W walks, and A and D turn. After its first frame it enables the virtual camera that it carries.
class PlayerController : public RoleController {
public:
    void OnBegin() override;
    RoleCmd GetCmd() override;
    /// Pushes a role away as every role does, and notes each contact in the log, with a role or with anything else.
    void OnContactEnter(const Engine::Contact& collision) override;

    static void Describe(Core::TypeBuilder<PlayerController>& type);

    /// It has bumped into another role.
    Engine::BoundEvent<> onBang;

private:
    void OnRoundStatusChange(RoundStatus status);
    Engine::Routine DelayActivateCam();

    float _timer = 0;  ///< How long it has stood still in the target phase.
};

}  // namespace Games::MemoryChallenge
