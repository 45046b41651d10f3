#pragma once

#include <string>

#include "game/characters/character_controller_movement.h"
#include "game/hex_jump/cell.h"
#include "game/hex_jump/game_ui.h"
#include "game/hex_jump/hex_jump_game_ctrl.h"
#include "support/engine_test.h"

namespace Testing {

/// A test in the shipped hex-jump arena.
class HexJumpTest : public EngineTest {
protected:
    using Runner = Game::CharacterControllerMovement;

    /// Boots the game and clicks the mode's card.
    void EnterFromTitle();

    /// Loads the arena with that many rivals, and with `gridFields` in place of its grid's own.
    void LoadArena(int rivals, const std::string& gridFields = "");

    /// Plays up to the frame in which the characters are released.
    void PlayToStart();

    /// Loads the arena and plays to the start, but holds everyone still, out of the way along the floor's far row.
    void Rehearse(int rivals, const std::string& gridFields = "");

    /// Moves a character onto a tile of the top floor, facing +x.
    static void Put(Runner& runner, Game::HexCoordinates tile);

    /// Moves a character to just above the height at which it is out, and plays until it is.
    void Drop(const Runner& runner);

    static Game::HexJump::HexJumpGameCtrl& Round() { return *Game::HexJump::HexJumpGameCtrl::Ins; }
    static Game::HexJump::GameUI& Window() { return *Game::HexJump::GameUI::Ins; }
    static Runner& Hero() { return *Round().Player->GetComponent<Runner>(); }
    static Runner& Rival(int index = 0) { return *Round().characters.at(index)->GetComponent<Runner>(); }
    static Engine::Ref<Game::HexJump::Cell> TopTile(Game::HexCoordinates at);
    static std::string AnimationOf(const Runner& runner);
};

}  // namespace Testing
