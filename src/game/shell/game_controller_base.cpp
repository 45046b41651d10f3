/*
 * Registers the controllers' common base type; its behaviour is inline in the header.
 */
#include "game/shell/game_controller_base.h"

namespace Game {

void GameControllerBase::Describe(Core::TypeBuilder<GameControllerBase>& type) {
    type.Name("Game.GameControllerBase").Base<Behaviour>();
}
REGISTER_TYPE(GameControllerBase);

}  // namespace Game
