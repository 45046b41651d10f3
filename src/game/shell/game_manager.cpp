/*
 * Loads scenes and keeps the name of the current one in a Record, which the loop holds as a
 * service. OnCreate makes the record, OnBegin then hands the start scene to StartGame, which fills
 * it in, and Restart and GameFinish read it back.
 */
#include "game/shell/game_manager.h"

#include "platform/assets/scenes.h"
#include "platform/core/log.h"
#include "platform/scene/loop.h"

namespace Game {

GameManager::Record* GameManager::Ins() {
    return Engine::Loop::FindService<Record>();
}

void GameManager::StartGame(const std::string& scene) {
    Engine::Scenes::Load(scene);
    // Without a record the scene still loads, but a later Restart cannot know of it.
    if (Record* record = Ins()) record->CurGame = scene;
}

void GameManager::Restart() {
    const Record* record = Ins();
    if (!record || !record->CurGame) return Core::Log::Error("There is no current game: no GameManager has started");
    Engine::Scenes::Load(*record->CurGame);
}

void GameManager::GameFinish(int /*rank*/, int /*totle*/) {
    Restart();
}

void GameManager::OnCreate() {
    GameBehaviour::OnCreate();
    // Assigning a fresh record drops the game that an earlier manager left, so a Restart finds
    // none until StartGame has run.
    Engine::Loop::Service<Record>() = {};
}

void GameManager::OnBegin() {
    GameBehaviour::OnBegin();
    StartGame(StartScnen);
}

void GameManager::Describe(Core::TypeBuilder<GameManager>& type) {
    type.Name("Game.GameManager").Base<GameBehaviour>();
    type.Field("StartScnen", &GameManager::StartScnen);
    type.Method("StartGame", &GameManager::StartGame, {"scene"});
    type.Method("Restart", &GameManager::Restart);
    type.Method("GameFinish", &GameManager::GameFinish, {"rank", "totle"});
}
REGISTER_TYPE(GameManager);

}  // namespace Game
