#pragma once

#include "game/memory/round_status.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/bound_event.h"

namespace Games::MemoryChallenge {

class MemoryChallengeController;

/// Tells the player how the game stands. It keeps the counters and the clock up to date, and raises an event at each
/// turn of the game, to which the scene binds its captions, cameras and sounds. It changes nothing in the game.
class RoundDisplay : public Engine::Behaviour {
public:
    void OnLateFrame() override;

    static void Describe(Core::TypeBuilder<RoundDisplay>& type);

    Engine::Ref<Engine::Text> roundLabel;
    Engine::Ref<Engine::Text> rolesLabel;  ///< Roles in play over those that started.
    Engine::Ref<Engine::Text> clockLabel;  ///< Whole seconds left in the phase.
    Engine::Ref<Engine::Image> clockFill;

    /// A template that is left in the place of each board that vanishes.
    Engine::Ref<Engine::SceneObject> debris;

    /// A game begins, right before its first onReady.
    Engine::BoundEvent<> onStart;

    /// A phase begins.
    Engine::BoundEvent<> onReady;
    Engine::BoundEvent<> onShowPlatform;
    Engine::BoundEvent<> onShowTarget;
    Engine::BoundEvent<> onRoundEnd;

    /// Each flash, and each further second of the target phase.
    Engine::BoundEvent<> onFlash;
    Engine::BoundEvent<> onTick;

    /// A moment into a round's end, when it is plain whether the player is falling.
    Engine::BoundEvent<> onSafe;
    Engine::BoundEvent<> onFalling;

    Engine::BoundEvent<> onRoleOut;
    Engine::BoundEvent<> onWin;
    Engine::BoundEvent<> onFail;

private:
    enum class Verdict { Open, Safe, Falling };

    void ShowPhase(const MemoryChallengeController& game);
    void ScatterDebris(const MemoryChallengeController& game) const;
    void ShowRoles(const MemoryChallengeController& game);
    void ShowClock(const MemoryChallengeController& game, float elapsed);
    void ShowVerdict(const MemoryChallengeController& game, float elapsed);

    RoundStatus status_ = RoundStatus::None;
    bool gaming_ = false;
    double phaseStart_ = 0;
    int flashes_ = 0;
    int seconds_ = 0;
    Verdict verdict_ = Verdict::Open;
    std::size_t roles_ = 0;
    std::size_t startingRoles_ = 0;
};

}  // namespace Games::MemoryChallenge
