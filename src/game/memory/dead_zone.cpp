/*
 * Tells the controller to take a role out of play when its collider enters the volume, and ignores
 * colliders that have no RoleController.
 */
#include "game/memory/dead_zone.h"

#include "game/memory/memory_challenge_controller.h"

namespace Games::MemoryChallenge {

void DeadZone::OnOverlapEnter(Engine::Collider& other) {
    if (const auto role = other.GetComponent<RoleController>())
        MemoryChallengeController::instance->DeactivateRole(*role);
}

void DeadZone::Describe(Core::TypeBuilder<DeadZone>& type) {
    type.Name("Games.MemoryChallenge.DeadZone").Base<Behaviour>();
}
REGISTER_TYPE(DeadZone);

}  // namespace Games::MemoryChallenge
