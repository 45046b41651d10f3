/*
 * Plays the hex-jump mode by steering the on-screen joystick towards tiles that aren't collapsing.
 * At each look, Steer tries a handful of stick positions, predicts the path each would give, and
 * counts the intact tiles under it. The winning position becomes a pointer press or move. Whether
 * a finger is down is remembered between frames, so that presses and releases stay paired.
 */
#include "game/hex_jump/autopilot.h"

#include "game/characters/player_controller.h"
#include "game/hex_jump/cell.h"
#include "game/hex_jump/game_ui.h"
#include "game/hex_jump/hex_jump_game_ctrl.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "support/player.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game::HexJump;

constexpr double kReactionSeconds = 0.2;
// Ordered from straight ahead to full lock, because the first of several equal candidates wins and
// gentle bends should be preferred.
constexpr float kStickPositions[] = {0, -0.3F, 0.3F, -0.6F, 0.6F, -1, 1};

// It imagines holding the stick for a moment and then running straight on, and looks at points along that way.
constexpr float kStrideSeconds = 0.2F;
constexpr int kTurningStrides = 3;
constexpr int kStrides = 10;
constexpr float kLookDown = 6;

bool IsOverIntactTile(Vector3 point) {
    const Ray down{point + Vector3::Up(), -Vector3::Up()};
    // The ray starts 1 above the point, so it reaches 5 below it.
    const auto hit = Physics::CastRay(down, kLookDown, LayerSet::Of(Layers::IndexOf("Tile")));
    const Ref<Cell> tile = hit ? hit->collider->GetComponent<Cell>() : nullptr;
    return tile && !tile->IsDestroying();
}

int IntactTilesAhead(const Game::BaseMovement& runner, float stick) {
    Vector3 point = runner.GetTransform().Position();
    Quaternion facing = runner.GetTransform().Rotation();
    // The turn for one stride, in degrees. At a rotateSpeed of 100 and a stick of 0.6 that is 12,
    // or 36 over the three turning strides.
    const Quaternion turn = Quaternion::FromEuler({0, stick * runner.rotateSpeed * kStrideSeconds, 0});
    int count = 0;
    for (int stride = 0; stride < kStrides; ++stride) {
        if (stride < kTurningStrides) facing = facing * turn;
        point += facing * Vector3::Forward() * (runner.moveSpeed * kStrideSeconds);
        if (IsOverIntactTile(point)) ++count;
    }
    return count;
}

float BestStickPosition(const Game::BaseMovement& runner) {
    float best = 1;  // With nothing in sight it circles.
    int most = 0;
    for (const float stick : kStickPositions) {
        const int count = IntactTilesAhead(runner, stick);
        if (count > most) best = stick;
        most = std::max(most, count);
    }
    return best;
}

}  // namespace

void ClickOn(const std::string& nameOrPath) {
    Player::Click(FindObject(nameOrPath)->GetComponent<UiRect>()->ScreenPosition({}));
}

void Autopilot::Steer() {
    const Ref<Game::VariableJoystick> joystick = Game::PlayerController::joystick();
    if (!joystick || !joystick->IsActive()) {
        // Lifts the finger once when the joystick disappears, so that the next time it shows
        // begins with a new press.
        if (std::exchange(holding_, false)) Player::Release({});
        return;
    }
    if (Time::Now() < nextLook_) return;
    nextLook_ = Time::Now() + kReactionSeconds;

    const float stick = BestStickPosition(*HexJumpGameCtrl::Ins->Player->GetComponent<Game::BaseMovement>());
    const UiRect& track = *joystick->background;
    // Half the track's width, converted from canvas units to screen pixels, so a stick of 1 lands
    // on the track's edge.
    const float reach = track.Size().x / 2 * track.GetComponentInParents<Canvas>()->ScaleFactor();
    const Vector2 finger = track.ScreenPosition({}) + Vector2(stick * reach, 0);
    // The exchange yields the old value: the first look presses, and later ones drag the finger
    // already down.
    std::exchange(holding_, true) ? Player::MoveTo(finger) : Player::Press(finger);
}

}  // namespace Testing
