#pragma once

#include <vector>

#include "game/grid/hex_grid.h"
#include "game/shell/game_controller_base.h"
#include "platform/animation/camera_rig.h"
#include "platform/canvas/text.h"
#include "platform/scene/bound_event.h"

namespace Game::HexJump {

/// Runs a round: builds the floors, puts the characters on the top one, flies the camera in, counts down, and takes out
/// whoever falls. The round has no end of its own; the player leaves it by loading a scene.
class HexJumpGameCtrl : public GameControllerBase {
public:
    /// A character at or below this height in the world is out.
    static constexpr float kOutHeight = 1;

    /// The last so many to fall are winners.
    static constexpr int kWinningPlaces = 10;

    /// The controller of the loaded scene.
    static inline Core::Ref<HexJumpGameCtrl> Ins;

    /// Spawns the computer's characters and then the player's, each on a tile of its own other than the centre.
    /// When they do not all fit, it logs an error and lowers AICount. Throws InvalidOperationError when none does.
    void CreatAI();

    /// Counts down from `count`, a number a second, and releases the characters.
    Engine::Routine StartGame(int count);

    int CountInPlay() const { return static_cast<int>(characters.size()); }

    void OnCreate() override;

    Core::Ref<HexGrid> hexGrid;
    int AICount = 5;  ///< The player comes on top of these.
    Core::Ref<Engine::SceneObject> character_template;
    Core::Ref<Engine::Text> countdown_lab;

    /// The first has a DollyTrack and outranks the second. The third outranks the second too, and starts disabled.
    Core::Ref<Engine::VirtualCamera> startAnimCamera;
    Core::Ref<Engine::VirtualCamera> playerCamera;
    Core::Ref<Engine::VirtualCamera> gameEndCamera;

    /// Raised with each number of the count-down and at its end, for the scene's own sounds and animations.
    Engine::BoundEvent<> onCount;
    Engine::BoundEvent<> onStart;

    /// Raised with a character that is out, while it is still among `characters`.
    Core::Event<const Core::Ref<Engine::SceneObject>&> OnCharacterDeath;

    std::vector<Core::Ref<Engine::SceneObject>> characters;  ///< Those in play, in the order of spawning.
    Core::Ref<Engine::SceneObject> Player;

    static void Describe(Core::TypeBuilder<HexJumpGameCtrl>& type);

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    const HexCell& CenterTile() const;
    Core::Ref<Engine::SceneObject> Spawn(const HexCell& tile, const HexCell& facing) const;
    void HandToPlayer(const Core::Ref<Engine::SceneObject>& character);
    void ActivateTiles();
    void ReleaseCharacters();
    void TakeOut(const Core::Ref<Engine::SceneObject>& character);
};

}  // namespace Game::HexJump
