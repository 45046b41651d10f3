/*
 * Describes the model's values and marks each for serialization under an explicit name.
 */
#include "game/settings/game_model.h"

namespace Game {

void GameModel::Describe(Core::TypeBuilder<GameModel>& type) {
    using Vek::Stage::Serialize;
    type.Name("Game.GameModel").Base<Model>().Mark(Core::Serializable{});
    // Renaming the C++ member alone leaves the name in the mark unchanged.
    type.Field("currency", &GameModel::currency).Mark(Serialize{"currency"});
    type.Field("reward_percent", &GameModel::reward_percent).Mark(Serialize{"reward_percent"});
    type.Field("rank", &GameModel::rank).Mark(Serialize{"rank"});
}
REGISTER_TYPE(GameModel);

}  // namespace Game
