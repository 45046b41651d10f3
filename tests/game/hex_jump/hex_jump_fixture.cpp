/*
 * Brings the hex-jump arena into a known state for the tests, either through the title screen or
 * straight from its template. Rehearse builds on LoadArena, Put and PlayToStart. The ASSERT checks
 * in these helpers end only the helper, so the calling test carries on after a failure.
 */
#include "game/hex_jump/hex_jump_fixture.h"

#include <fmt/core.h>

#include "game/hex_jump/autopilot.h"
#include "platform/assets/scenes.h"

namespace Testing {

using namespace Engine;

void HexJumpTest::EnterFromTitle() {
    Scenes::LoadNow("Boot");
    Play(1s);
    ClickOn("HexJumpCard");
    ASSERT_EQ(Scenes::CurrentName(), "HexJump");
}

void HexJumpTest::LoadArena(int rivals, const std::string& gridFields) {
    LoadSceneText(fmt::format(R"(
objects:
  - template: HexJump/Arena
    overrides:
      Grid: {{components: [HexGrid: {{{}}}]}}
      Round: {{components: [HexJumpGameCtrl: {{AICount: {}}}]}}
)",
                              gridFields, rivals));
}

void HexJumpTest::PlayToStart() {
    ASSERT_TRUE(PlayUntil([] { return Hero().CanMove; }));
}

void HexJumpTest::Rehearse(int rivals, const std::string& gridFields) {
    LoadArena(rivals, gridFields);
    int column = 0;
    for (const Ref<SceneObject>& character : Round().characters) {
        Runner& runner = *character->GetComponent<Runner>();
        // Columns run 0, -1, -2 along the last row, which has as many tiles as the grid's size.
        // With more characters than that, the lookup throws.
        Put(runner, {column--, Round().hexGrid->size - 1});
        runner.moveFactor = 0;
    }
    PlayToStart();
}

void HexJumpTest::Put(Runner& runner, Game::HexCoordinates tile) {
    runner.GetTransform().SetPosition(TopTile(tile)->GetTransform().Position());
    runner.GetTransform().SetEuler({0, 90, 0});
    // Clears the old heading, which would otherwise carry the character off the tile.
    runner.Direction = {};
}

void HexJumpTest::Drop(const Runner& runner) {
    // Taken before the move, as the wait ends once the count falls below it.
    const int before = Round().CountInPlay();
    const Vector3 position = runner.GetTransform().Position();
    runner.GetTransform().SetPosition({position.x, 1.01F, position.z});
    ASSERT_TRUE(PlayUntil([&] { return Round().CountInPlay() < before; }));
}

Ref<Game::HexJump::Cell> HexJumpTest::TopTile(Game::HexCoordinates at) {
    return Round().hexGrid->grids.back().at(at)->GetComponent<Game::HexJump::Cell>();
}

std::string HexJumpTest::AnimationOf(const Runner& runner) {
    return std::string(runner.GetComponentInChildren<Animator>()->StateName());
}

}  // namespace Testing
