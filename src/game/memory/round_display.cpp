/*
 * Watches the game by polling: each late frame it compares the controller's status, gaming flag
 * and number of roles with its own copies, and reacts to the differences. ShowPhase must come
 * first, since it restarts the phase's clock and resets the flash, second and verdict state that
 * the later steps read. While a game is on, the time elapsed since then drives the clock, the
 * flashes and the verdict. The copies also ensure that an event is raised on a change and not in
 * every frame.
 */
#include "game/memory/round_display.h"

#include <fmt/core.h>

#include "game/memory/memory_challenge_controller.h"
#include "platform/core/number.h"
#include "platform/scene/time.h"

namespace Games::MemoryChallenge {

using namespace Engine;

namespace {

constexpr float kVerdictSeconds = 0.6F;
constexpr float kFallingSpeed = 3;

// The full length of the current phase, which the clock counts down. Showing the platform lasts
// for all its flashes: with an image time of 0.5, that is `kFlashes` halves of a second.
float PhaseSeconds(const MemoryChallengeController& game) {
    switch (game.Status()) {
        case RoundStatus::Ready: return game.readyTime;
        case RoundStatus::ShowPlatform: return GameStateShowPlatform::kFlashes * game.showImageTime;
        case RoundStatus::ShowTarget: return game.chooseTime;
        default: return GameStateRoundEnd::kSeconds;
    }
}

}  // namespace

void RoundDisplay::OnLateFrame() {
    const MemoryChallengeController& game = *MemoryChallengeController::instance;
    if (game.Status() != status_ || game.IsGaming() != gaming_) ShowPhase(game);
    if (game.Roles().size() != roles_) ShowRoles(game);
    if (!gaming_) return;

    // Subtracted as doubles and only then narrowed, so a long running time does not coarsen the
    // result.
    const auto elapsed = static_cast<float>(Time::Now() - phaseStart_);
    ShowClock(game, elapsed);
    if (status_ == RoundStatus::RoundEnd) ShowVerdict(game, elapsed);
    // Flash n, counted from 0, is due once n image times have passed: with 0.5 they come just
    // after 0, 0.5 and 1 second, up to `kFlashes`. One frame raises at most one.
    if (status_ == RoundStatus::ShowPlatform && flashes_ < GameStateShowPlatform::kFlashes &&
        elapsed > static_cast<float>(flashes_) * game.showImageTime) {
        ++flashes_;
        onFlash.Raise();
    }
}

void RoundDisplay::ShowPhase(const MemoryChallengeController& game) {
    status_ = game.Status();
    const bool wasGaming = std::exchange(gaming_, game.IsGaming());
    phaseStart_ = Time::Now();
    flashes_ = 0;
    // Zero marks a clock that has shown nothing in this phase; ShowClock relies on it to skip the
    // first tick.
    seconds_ = 0;
    verdict_ = Verdict::Open;
    roundLabel->SetText(fmt::format("Round {}", game.CurRound()));

    // Outside a game just the result is announced, and none of the phase events below.
    if (!gaming_) return (game.Player()->isFail ? onFail : onWin).Raise();
    if (!wasGaming) onStart.Raise();
    if (status_ == RoundStatus::Ready) onReady.Raise();
    if (status_ == RoundStatus::ShowPlatform) onShowPlatform.Raise();
    if (status_ == RoundStatus::ShowTarget) onShowTarget.Raise();
    if (status_ == RoundStatus::RoundEnd) {
        ScatterDebris(game);
        onRoundEnd.Raise();
    }
}

void RoundDisplay::ScatterDebris(const MemoryChallengeController& game) const {
    for (const auto& board : game.Boards()) {
        // A board that is inactive by now is one that vanished, and its transform still tells
        // where it stood.
        if (!board->IsActive()) Clone(debris, board->GetTransform().Position(), board->GetTransform().Rotation());
    }
}

void RoundDisplay::ShowRoles(const MemoryChallengeController& game) {
    const std::size_t before = std::exchange(roles_, game.Roles().size());
    // The highest count seen so far, so the second number holds while roles drop out: 8 roles less
    // one reads "7/8".
    startingRoles_ = std::max(startingRoles_, roles_);
    rolesLabel->SetText(fmt::format("{}/{}", roles_, startingRoles_));
    if (roles_ < before) onRoleOut.Raise();
}

void RoundDisplay::ShowClock(const MemoryChallengeController& game, float elapsed) {
    const float length = PhaseSeconds(game);
    clockFill->SetFillAmount(ShareBetween(length, 0, elapsed));

    // Rounded up and never below 1: with 5 seconds, the label reads 5 at the start, 4 from the
    // first full second, and stays at 1 to the end.
    const int seconds = std::max(Core::Number::Saturate<int>(std::ceil(length - elapsed)), 1);
    const int before = std::exchange(seconds_, seconds);
    if (seconds == before) return;
    clockLabel->SetText(std::to_string(seconds));
    if (status_ == RoundStatus::ShowTarget && before > 0) onTick.Raise();
}

void RoundDisplay::ShowVerdict(const MemoryChallengeController& game, float elapsed) {
    // Falling is final for the round, while Safe is checked again in each frame and may still turn
    // into Falling.
    if (elapsed < kVerdictSeconds || verdict_ == Verdict::Falling) return;
    // One who seemed safe can still slip off an edge.
    const PlayerController& player = *game.Player();
    const bool falling = player.isFail || player.rigidBody->Velocity().y < -kFallingSpeed;
    const Verdict verdict = falling ? Verdict::Falling : Verdict::Safe;
    if (std::exchange(verdict_, verdict) != verdict) (falling ? onFalling : onSafe).Raise();
}

void RoundDisplay::Describe(Core::TypeBuilder<RoundDisplay>& type) {
    type.Name("Games.MemoryChallenge.RoundDisplay").Base<Behaviour>();
    type.Field("roundLabel", &RoundDisplay::roundLabel);
    type.Field("rolesLabel", &RoundDisplay::rolesLabel);
    type.Field("clockLabel", &RoundDisplay::clockLabel);
    type.Field("clockFill", &RoundDisplay::clockFill);
    type.Field("debris", &RoundDisplay::debris);
    type.Field("onStart", &RoundDisplay::onStart);
    type.Field("onReady", &RoundDisplay::onReady);
    type.Field("onShowPlatform", &RoundDisplay::onShowPlatform);
    type.Field("onShowTarget", &RoundDisplay::onShowTarget);
    type.Field("onRoundEnd", &RoundDisplay::onRoundEnd);
    type.Field("onFlash", &RoundDisplay::onFlash);
    type.Field("onTick", &RoundDisplay::onTick);
    type.Field("onSafe", &RoundDisplay::onSafe);
    type.Field("onFalling", &RoundDisplay::onFalling);
    type.Field("onRoleOut", &RoundDisplay::onRoleOut);
    type.Field("onWin", &RoundDisplay::onWin);
    type.Field("onFail", &RoundDisplay::onFail);
}
REGISTER_TYPE(RoundDisplay);

}  // namespace Games::MemoryChallenge
