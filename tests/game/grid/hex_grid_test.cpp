/*
 * Builds hexagonal floors from a one-tile template and checks their coordinates, positions,
 * neighbours and gradual rebuilding. The fixture only loads the grid, so a test has to build the
 * tiles before it can look them up in `grids`, which has one map per floor. Two materials in
 * cellMats give two floors.
 */
#include "game/grid/hex_grid.h"

#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::HexCell;
using Game::HexCoordinates;
using testing::ElementsAre;

class HexGridTest : public EngineTest {
protected:
    HexGridTest() {
        WriteAsset("Tile.yaml", "object: {components: [HexCell], children: [components: [MeshRenderer]]}");
        LoadSceneText("objects: [{name: Grid, components: [HexGrid: {cellTemplate: Tile, cellMats: [{}, {}]}]}]");
        grid = Find<Game::HexGrid>("Grid");
    }

    // Throws for coordinates outside the floor. A tile that was destroyed keeps its entry, so the
    // result can also be a dead reference.
    Ref<HexCell> Tile(int x, int z) const { return grid->grids[0].at({x, z}); }

    static std::string Places(const std::vector<Ref<HexCell>>& tiles) {
        std::string places;
        for (const Ref<HexCell>& tile : tiles) places += tile->coordinates.ToString();
        return places;
    }

    Ref<Game::HexGrid> grid;
};

TEST_F(HexGridTest, BuildsAHexagonOnEachFloor) {
    grid->CreatHexGrid();
    ASSERT_EQ(grid->grids.size(), 2U);
    // A centre tile with five rings around it: 1 + 6 + 12 + 18 + 24 + 30 = 91.
    EXPECT_EQ(grid->grids[1].size(), 91U);
    for (const auto& [at, tile] : grid->grids[1]) {
        EXPECT_LE(std::max({std::abs(at.X()), std::abs(at.Z()), std::abs(at.X() + at.Z())}), 5);
        EXPECT_EQ(tile->floor, 1);
        EXPECT_EQ(tile->GetTransform().Position().y, 20);
        EXPECT_EQ(tile->GetTransform().Parent()->Owner().Name(), "Floor1");
        EXPECT_EQ(tile->GetComponentInChildren<MeshRenderer>()->SharedMaterial(), grid->cellMats[1]);
    }
    // Each step in z also shifts a tile by half a width in x, so (1, 1) lies at 1.5 widths, or 3
    // inner radii, and (1, -1) at half a width.
    EXPECT_TRUE(IsNear(Tile(1, 1)->GetTransform().LocalPosition(), {3 * grid->innerRadius(), 0, 15}));
    EXPECT_TRUE(IsNear(Tile(1, -1)->GetTransform().LocalPosition(), {grid->innerRadius(), 0, -15}));
    // The column is x plus half of z, rounded towards zero: 2 + (-3 / 2) = 2 - 1 = 1.
    EXPECT_EQ(Tile(2, -3)->Index, Vector2(1, -3));
    EXPECT_EQ(Tile(2, -3)->coordinates.ToStringOnSeparateLines(), "2\n-3");
}

TEST_F(HexGridTest, EveryPointOfATileLeadsBackToIt) {
    grid->CreatHexGrid();
    for (const auto& [at, tile] : grid->grids[0]) {
        for (float corner = 0; corner < 360; corner += 60) {
            // At 0.95 of the radius the point lies just inside the corner. On the corner itself
            // three tiles meet and the answer would be arbitrary.
            const Vector3 nearCorner = Quaternion::FromEuler({0, corner, 0}) * Vector3(0, 0, 0.95F * grid->radius);
            EXPECT_EQ(grid->FromPosition(tile->GetTransform().LocalPosition() + nearCorner), at);
        }
    }
}

TEST_F(HexGridTest, NeighboursAreThoseThatStillExist) {
    grid->CreatHexGrid();
    EXPECT_EQ(Places(Tile(0, 0)->GetNeigeibor()), "(1, 0)(-1, 0)(1, -1)(0, -1)(-1, 1)(0, 1)");
    // On the rim, (6, 0), (6, -1) and (5, 1) fall outside the hexagon and are left out, while the
    // order of the rest stays the same.
    EXPECT_EQ(Places(Tile(5, 0)->GetNeigeibor()), "(4, 0)(5, -1)(4, 1)");
    DestroyNow(Tile(5, -1)->Owner());
    EXPECT_EQ(Places(Tile(5, 0)->GetNeigeibor()), "(4, 0)(4, 1)");
    EXPECT_TRUE(grid->grids[0].contains({5, -1}));
}

TEST_F(HexGridTest, SlowBuildReplacesTheFloorsAPairOfTilesAFrame) {
    grid->CreatHexGrid();
    const Ref<HexCell> old = Tile(0, 0);
    grid->size = 2;
    bool done = false;
    grid->StartRoutine(grid->CreatHexGridAsync([&] { done = true; }));
    Step(4);
    EXPECT_FALSE(old);
    // The middle row comes first, then the rows on either side take turns.
    EXPECT_EQ(Places(grid->GetComponentsInChildren<HexCell>()), "(-1, 0)(0, 0)(1, 0)(-1, 1)(0, -1)(0, 1)(1, -1)");
    // The tiles exist before the map is filled, so lookups by coordinates must wait for the
    // routine.
    EXPECT_TRUE(grid->grids[0].empty());
    Step(5);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_THAT(grid->grids, ElementsAre(testing::SizeIs(7), testing::SizeIs(7)));
}

}  // namespace
}  // namespace Testing
