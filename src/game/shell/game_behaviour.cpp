/*
 * Registers the base type by name, so that described subclasses can build on it.
 */
#include "game/shell/game_behaviour.h"

namespace Universal {

void GameBehaviour::Describe(Core::TypeBuilder<GameBehaviour>& type) {
    type.Name("Universal.GameBehaviour").Base<Behaviour>();
}
REGISTER_TYPE(GameBehaviour);

}  // namespace Universal
