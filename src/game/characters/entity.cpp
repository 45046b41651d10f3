/*
 * Tells the player's character from the others by searching its object for a PlayerController at
 * each call, without caching the answer.
 */
#include "game/characters/entity.h"

#include "game/characters/player_controller.h"

namespace Game {

bool Entity::IsPlayer() const {
    return static_cast<bool>(GetComponent<PlayerController>());
}

void Entity::Describe(Core::TypeBuilder<Entity>& type) {
    type.Name("Game.Entity").Base<Behaviour>();
}
REGISTER_TYPE(Entity);

}  // namespace Game
