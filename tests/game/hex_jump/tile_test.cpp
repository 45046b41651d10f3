/*
 * Tests how tiles collapse under characters and how rivals choose where to run next. Rehearse
 * holds everyone still, and StandOn then moves a character and waits until its AI has noticed the
 * tile. By then the tile has been touched and is collapsing, so the order of StandOn calls decides
 * which tiles are still intact for the next choice.
 */
#include <set>

#include "game/hex_jump/ai.h"
#include "game/hex_jump/hex_jump_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::HexCoordinates;
using Game::HexJump::AI;
using Game::HexJump::Cell;

class TileTest : public HexJumpTest {
protected:
    Ref<Cell> StandOn(Runner& runner, HexCoordinates at) {
        const Ref<Cell> tile = TopTile(at);
        Put(runner, at);
        // Uses EXPECT because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(PlayUntil([&] { return runner.GetComponent<AI>()->CurrentCell() == tile->hexCell(); }));
        return tile;
    }

    static std::string TargetOf(const Runner& runner) {
        const Ref<Transform> target = runner.GetComponent<AI>()->target();
        return target ? target->GetComponent<Game::HexCell>()->coordinates.ToString() : "none";
    }
};

TEST_F(TileTest, TouchedTileCarriesItsRunnerUntilTheShakeEnds) {
    Rehearse(0, "size: 3");
    const Ref<Cell> tile = StandOn(Hero(), {0, 0});
    const Transform& block = tile->render->GetTransform();
    // A copy of the position before the shaking, to measure the movement against.
    const Vector3 rest = block.LocalPosition();
    EXPECT_EQ(block.GetComponent<MeshRenderer>()->SharedMaterial()->Name(), "Touched");
    EXPECT_NEAR(tile->DestroyTime(), Time::Now() + 1, 0.03);
    EXPECT_FALSE(TopTile({1, 0})->IsDestroying());

    // Counted from the touch, the block is still at rest at 0.2 seconds and shaking at 0.8. It
    // still carries the runner at 1.2, has let go at 1.3, and the tile is gone at 1.8.
    Play(0.2s);
    EXPECT_EQ(block.LocalPosition(), rest);
    Play(0.6s);
    EXPECT_NE(block.LocalPosition().y, rest.y);
    Play(0.4s);
    EXPECT_TRUE(Hero().OnGround());
    Play(0.1s);
    EXPECT_FALSE(Hero().OnGround());
    Play(0.4s);
    EXPECT_LT(block.LocalPosition().y, -1.5);
    Play(0.1s);
    EXPECT_FALSE(tile);
}

TEST_F(TileTest, OnlyCharactersSetItOff) {
    Rehearse(0, "size: 3");
    // Layer 0 is the only thing changed about the player, so a tile that stays whole shows that
    // the layer decides.
    Hero().Owner().SetLayer(0);
    Put(Hero(), {0, 0});
    Play(0.5s);
    EXPECT_FALSE(TopTile({0, 0})->IsDestroying());
}

TEST_F(TileTest, RivalPicksAmongAllIntactNeighboursAndKeepsItsChoice) {
    std::set<std::string> chosen;
    for (int seed = 1; seed <= 16; ++seed) {
        RestartLoop(seed);
        frameTime = 0.1;
        Rehearse(1, "size: 3, cellMats: [HexJump/Materials/Mint]");
        // Sets the tile at (1, -2) collapsing before the rival chooses. Of the rival's neighbours,
        // only (0, -1) and (-1, -1) are then both on the floor and intact.
        StandOn(Hero(), {1, -2});
        StandOn(Rival(), {0, -2});
        const std::string choice = TargetOf(Rival());
        Play(0.5s);
        EXPECT_EQ(TargetOf(Rival()), choice);
        EXPECT_EQ(TargetOf(Hero()), "none");
        chosen.insert(choice);
    }
    // The choice is random, so one seed would show a single target. Across sixteen of them both
    // have to turn up, and nothing else.
    EXPECT_THAT(chosen, testing::UnorderedElementsAre("(0, -1)", "(-1, -1)"));
}

TEST_F(TileTest, RivalWithoutNeighboursHeadsForTheNearestIntactTile) {
    Rehearse(1, "size: 4");
    Play(0.1s);
    // (0, 3) and (-1, 3) are where Rehearse put the two characters. They are kept as ground to
    // stand on but are already collapsing, so they are no targets.
    const std::set<std::string> kept{"(0, 0)", "(2, 0)", "(-2, 0)", "(0, -3)", "(0, 3)", "(-1, 3)"};
    for (const auto& [at, tile] : Round().hexGrid->grids.back()) {
        // Destroying the object leaves its entry in the map, so the loop's iterator stays valid.
        if (!kept.contains(at.ToString())) DestroyNow(tile->Owner());
    }
    StandOn(Rival(), {0, 0});
    EXPECT_EQ(TargetOf(Rival()), "(-2, 0)") << "of two as near, the one made first";
    Step();
    // The rival is held still, but its AI still sets a direction, here straight along -x.
    EXPECT_NEAR(Rival().Direction.x, -1, 1e-3);

    StandOn(Rival(), {-2, 0});
    // In inner radii, (0, -3) is about 5.3 away and (2, 0) is 8, so the nearest intact tile wins.
    EXPECT_EQ(TargetOf(Rival()), "(0, -3)") << "the nearer (0, 0) is collapsing";
    StandOn(Rival(), {0, -3});
    StandOn(Rival(), {2, 0});
    EXPECT_EQ(TargetOf(Rival()), "none");
}

TEST_F(TileTest, GroundSwitchesOffTheFallen) {
    Rehearse(1, "size: 3");
    const Ref<Runner> rival = Rival();
    StandOn(*rival, {0, 0});
    Drop(*rival);
    Play(0.1s);
    // Without this, a fallen rival would go on looking for tiles to run to.
    EXPECT_FALSE(rival->GetComponent<AI>()->Active);
    EXPECT_EQ(TargetOf(*rival), "none");
}

TEST_F(TileTest, LongStayOnAFloorIsRemarkedOnOnce) {
    WriteAsset("Setting/SpecialEventSetting.yaml", R"(
$type: SpecialEventSetting
msgDatas: [{eventType: OnStayLongTime, text: Stay}, {eventType: OnStayLongTime, text: Unused}]
)");
    // A delay of 100 keeps the tile under the player whole for the 21 seconds of this test.
    WriteAsset("Sturdy.yaml", "object: {template: HexJump/Tile, components: [Cell: {delay: 100}]}");
    Rehearse(0, "size: 2, cellTemplate: Sturdy");
    Text& remark = *Window().textAnimTemplate;
    Play(9.9s);
    EXPECT_FALSE(remark.IsActive());
    Play(0.2s);
    EXPECT_TRUE(remark.IsActive());
    // Two entries fit the event, and the first one is used.
    EXPECT_EQ(remark.GetText(), "Stay");

    // Clears the text, so a second remark in the next 11 seconds would be noticed.
    Window().ShowTextAnim(Game::HexJump::SpecialEventType::OnJump);
    Play(11s);
    EXPECT_EQ(remark.GetText(), "") << "the jump has no entry, and the stay is not remarked on again";
}

}  // namespace
}  // namespace Testing
