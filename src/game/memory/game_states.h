#pragma once

#include <memory>

#include "game/memory/round_status.h"

namespace Games::MemoryChallenge {

/// One phase of a round. It acts on MemoryChallengeController::instance, and is reused from round to round.
class GameStateBase {
public:
    virtual ~GameStateBase() = default;

    /// A new state for one of the four phases. Throws ArgumentRangeError for any other value.
    static std::unique_ptr<GameStateBase> GetGameState(RoundStatus status);

    virtual RoundStatus Status() const = 0;
    virtual void Enter() {}

    /// Called in each frame. Returns the phase to be in after it.
    virtual RoundStatus Update() = 0;
    virtual void Exit() {}
};

/// All boards are back and blank.
class GameStateReady : public GameStateBase {
public:
    RoundStatus Status() const override { return RoundStatus::Ready; }
    void Enter() override;
    RoundStatus Update() override;

private:
    double _time = 0;
};

/// The boards get their images, and flash them.
class GameStateShowPlatform : public GameStateBase {
public:
    static constexpr int kFlashes = 3;

    RoundStatus Status() const override { return RoundStatus::ShowPlatform; }
    void Enter() override;
    RoundStatus Update() override;
    void Exit() override;

private:
    int _count = 0;
    double _nextShowTime = 0;
};

/// The target is shown, and the roles run for it.
class GameStateShowTarget : public GameStateBase {
public:
    RoundStatus Status() const override { return RoundStatus::ShowTarget; }
    void Enter() override;
    RoundStatus Update() override;

private:
    double _time = 0;
};

/// The wrong boards are gone.
class GameStateRoundEnd : public GameStateBase {
public:
    static constexpr float kSeconds = 5;

    RoundStatus Status() const override { return RoundStatus::RoundEnd; }
    void Enter() override;
    RoundStatus Update() override;
    void Exit() override;

private:
    double _time = 0;
};

}  // namespace Games::MemoryChallenge
