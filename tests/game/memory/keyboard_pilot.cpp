/*
 * Steers the player of the memory challenge through simulated keys. On each call WalkToBoard turns
 * the way to the nearest wanted board into keys held or let go, and Hold sends just the changes.
 */
#include "game/memory/keyboard_pilot.h"

#include <limits>

#include "game/memory/memory_challenge_controller.h"
#include "support/player.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Games::MemoryChallenge;

void Hold(Key key, bool held) {
    if (held != Input::IsHeld(key)) (held ? Player::KeyDown : Player::KeyUp)(key);
}

}  // namespace

// Returns a default vector if no board qualifies; of equally near boards the first wins.
Vector3 NearestBoard(bool matching) {
    const MemoryChallengeController& game = *MemoryChallengeController::instance;
    Vector3 nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& board : game.Boards()) {
        const Vector3 position = board->GetTransform().Position();
        const float distance = Distance(position, game.Player()->GetTransform().Position());
        if (distance < least && (board->ImgIndex == game.GetTargetIndex()) == matching) {
            least = distance;
            nearest = position;
        }
    }
    return nearest;
}

void WalkToBoard(bool matching) {
    const MemoryChallengeController& game = *MemoryChallengeController::instance;
    // In the player's own space x is to the right and z ahead. A way of x 1 and z 4 presses W and
    // D together, as 4 > 2 and 1 > 0.5. A board behind has a negative z, so the player turns on
    // the spot.
    const Vector3 way = game.Player()->GetTransform().PointToLocal(NearestBoard(matching));
    const bool going = game.Status() == RoundStatus::ShowTarget && way.Length() > 1;
    const bool offCourse = going && std::abs(way.x) > way.z / 8;
    Hold(Key::W, going && way.z > 2 * std::abs(way.x));
    Hold(Key::A, offCourse && way.x < 0);
    Hold(Key::D, offCourse && way.x >= 0);
}

}  // namespace Testing
