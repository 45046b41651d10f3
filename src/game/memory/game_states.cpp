/*
 * Times the four phases of a round, in a cycle from Ready through ShowPlatform and ShowTarget to
 * RoundEnd and back. Enter does a phase's work on the boards and mostly sets a deadline, and
 * Update only names the phase that should follow. The controller makes the actual switch, calling
 * Exit on the old state and Enter on the new.
 */
#include "game/memory/game_states.h"

#include "game/memory/memory_challenge_controller.h"
#include "platform/scene/time.h"

namespace Games::MemoryChallenge {
namespace {

using Engine::Time::Now;

MemoryChallengeController& Controller() {
    return *MemoryChallengeController::instance;
}

}  // namespace

std::unique_ptr<GameStateBase> GameStateBase::GetGameState(RoundStatus status) {
    switch (status) {
        case RoundStatus::Ready: return std::make_unique<GameStateReady>();
        case RoundStatus::ShowPlatform: return std::make_unique<GameStateShowPlatform>();
        case RoundStatus::ShowTarget: return std::make_unique<GameStateShowTarget>();
        case RoundStatus::RoundEnd: return std::make_unique<GameStateRoundEnd>();
        default: throw Core::ArgumentRangeError("status");
    }
}

void GameStateReady::Enter() {
    Controller().ActivateAll();
    Controller().HideAllTarget();
    Controller().HideAllImg();
    _time = Now() + Controller().readyTime;
}

RoundStatus GameStateReady::Update() {
    return Now() < _time ? RoundStatus::Ready : RoundStatus::ShowPlatform;
}

void GameStateShowPlatform::Enter() {
    Controller().SetRandomImg();
    _count = 0;
}

RoundStatus GameStateShowPlatform::Update() {
    // The time is checked before the count, so the last flash also lasts its full showImageTime.
    // At 2 seconds each, flashes come at 0, 2 and 4, and the phase ends at 6.
    if (Now() < _nextShowTime) return RoundStatus::ShowPlatform;
    if (_count >= kFlashes) return RoundStatus::ShowTarget;
    Controller().ShowRandomImg();
    ++_count;
    _nextShowTime = Now() + Controller().showImageTime;
    return RoundStatus::ShowPlatform;
}

void GameStateShowPlatform::Exit() {
    Controller().HideAllImg();
}

void GameStateShowTarget::Enter() {
    // The target must be set before it is shown, since ShowImg draws the material that SetImg
    // stored.
    Controller().SetRandomTarget();
    Controller().ShowAllTarget();
    _time = Now() + Controller().chooseTime;
}

RoundStatus GameStateShowTarget::Update() {
    return Now() <= _time ? RoundStatus::ShowTarget : RoundStatus::RoundEnd;
}

void GameStateRoundEnd::Enter() {
    Controller().DeactivateOther();
    _time = Now() + kSeconds;
}

RoundStatus GameStateRoundEnd::Update() {
    return Now() < _time ? RoundStatus::RoundEnd : RoundStatus::Ready;
}

void GameStateRoundEnd::Exit() {
    // This runs before Ready is entered, and also when Init cuts this phase short.
    Controller().NextRound();
}

}  // namespace Games::MemoryChallenge
