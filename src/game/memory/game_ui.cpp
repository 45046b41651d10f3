/*
 * Lets a button call Init on the controller, which is looked up at each click and so may be
 * created after this handler is added.
 */
#include "game/memory/game_ui.h"

#include "game/memory/memory_challenge_controller.h"

namespace Games::MemoryChallenge {

void GameUI::OnCreate() {
    InitBtn->onClick.Add([] { MemoryChallengeController::instance->Init(); });
}

void GameUI::Describe(Core::TypeBuilder<GameUI>& type) {
    type.Name("Games.MemoryChallenge.GameUI").Base<Behaviour>();
    type.Field("InitBtn", &GameUI::InitBtn);
}
REGISTER_TYPE(GameUI);

}  // namespace Games::MemoryChallenge
