#pragma once

#include <optional>
#include <string>

#include "game/shell/game_behaviour.h"

namespace Game {

/// Starts the game from the boot scene, and remembers which scene a restart loads.
///
/// The component goes with the boot scene while its record stays, so the operations are static. A button of any scene
/// binds them as `{type: GameManager, call: StartGame, args: [HexJump]}`.
class GameManager : public Universal::GameBehaviour {
public:
    struct Record {
        std::optional<std::string> CurGame;  ///< The start scene, or the one last passed to StartGame.
    };

    /// The record of the manager created last, which lasts as long as the loop. Null while there has been none.
    static Record* Ins();

    /// Loads the scene at the end of the frame and, if there is a record, makes it the current game.
    static void StartGame(const std::string& scene);

    /// Loads the current game afresh. Without one it logs an error and loads nothing.
    static void Restart();

    /// Restart, whatever the result was.
    static void GameFinish(int rank, int totle);

    std::string StartScnen;  ///< The scene to load at start.

    static void Describe(Core::TypeBuilder<GameManager>& type);

protected:
    void OnCreate() override;
    void OnBegin() override;
};

}  // namespace Game
