/*
 * Builds floors of hexagonal tiles and converts between tile coordinates and positions. Both
 * builders clear the grid, then create each floor's root, walk the slots of its upper half and
 * mirror each one downward; the routine spreads this over frames. A floor's map goes into `grids`
 * only when the floor is complete, and neighbour searches read it from there.
 */
#include "game/grid/hex_grid.h"

#include <cmath>

#include "platform/core/number.h"
#include "platform/render/mesh_renderer.h"
#include "vek/stage/transform_extend.h"

namespace Game {
namespace {

using namespace Engine;

struct Slot {
    int column;
    int row;
};

/// The centre row and those above it, in building order.
std::vector<Slot> UpperHalf(int size) {
    std::vector<Slot> slots;
    for (int row = 0; row < size; ++row) {
        // Each row is one tile shorter than the one below it. At size 6, row 0 runs from -5 to 5
        // (11 tiles), row 1 from -5 to 4 (10) and row 5 from -3 to 2 (6).
        const int reach = size - row / 2;
        for (int column = 1 - reach; column < reach - row % 2; ++column) slots.push_back({column, row});
    }
    return slots;
}

float Nearest(float value) {
    return static_cast<float>(Core::Number::RoundHalfEven(value));
}

}  // namespace

void HexGrid::CreatHexGrid() {
    Clear();
    for (int floor = 0; floor < std::ssize(grids); ++floor) {
        Site site = StartFloor(floor);
        for (const Slot slot : UpperHalf(size)) CreatePair(site, slot.column, slot.row);
        grids[floor] = std::move(site.tiles);
    }
}

Routine HexGrid::CreatHexGridAsync(Core::Handler<> callBack) {
    Clear();
    for (int floor = 0; floor < std::ssize(grids); ++floor) co_await BuildFloorAsync(floor);
    callBack();
}

Routine HexGrid::BuildFloorAsync(int floor) {
    Site site = StartFloor(floor);
    // Taken once before the first wait, so a change of `size` midway leaves this floor's shape
    // alone.
    const std::vector<Slot> slots = UpperHalf(size);
    for (const Slot slot : slots) {
        CreatePair(site, slot.column, slot.row);
        co_await NextFrame();
    }
    // Frames have passed since the floor was started, and `grids` may have been resized, so the
    // index is checked here.
    grids[Core::CheckIndex(floor, grids.size())] = std::move(site.tiles);
}

void HexGrid::Clear() {
    Vek::Stage::TransformExtend::DestoryAllChild(GetTransform());
    // One empty map per material: the length of cellMats decides how many floors are built.
    grids.assign(cellMats.size(), {});
}

HexGrid::Site HexGrid::StartFloor(int floor) {
    Transform& root = SceneObject::Create("Floor" + std::to_string(floor))->GetTransform();
    root.SetParent(GetTransform());
    // At height 10, floor 0 lies at 10 and floor 1 at 20.
    root.SetLocalPosition({0, static_cast<float>(floor + 1) * height, 0});
    return {floor, root, {}};
}

void HexGrid::CreatePair(Site& site, int x, int z) {
    CreateCell(site, x, z);
    // Odd rows sit half a tile to the right above the centre and half a tile to the left below it,
    // so the counterpart's column is one higher: (2, 1) pairs with (3, -1), both at 2.5 tile
    // widths. Row 0 is its own mirror image.
    if (z > 0) CreateCell(site, x + z % 2, -z);
}

void HexGrid::CreateCell(Site& site, int x, int z) {
    const Ref<HexCell> cell = Clone(cellTemplate, site.root);
    cell->hexGrid = this;
    cell->coordinates = HexCoordinates::FromOffsetCoordinates(x, z);
    cell->Index = {static_cast<float>(x), static_cast<float>(z)};
    cell->floor = site.floor;

    const float row = cell->Index.y;
    // Each row shifts axial x by half a tile. Column 2 of row 1 has axial x 2 and lies 2.5 widths
    // along; at radius 10 that is x = 43.3, z = 15.
    const float along = row * 0.5F + static_cast<float>(cell->coordinates.X());
    cell->GetTransform().SetLocalPosition({along * 2 * innerRadius(), 0, 1.5F * radius * row});

    const Ref<MeshRenderer> look = cell->GetComponentInChildren<MeshRenderer>();
    if (!look) throw AssetError("The tile template " + cellTemplate->Owner().Name() + " has no MeshRenderer");
    look->SetSharedMaterial(cellMats[Core::CheckIndex(site.floor, cellMats.size())]);
    site.tiles.Add(cell->coordinates, cell);
}

std::vector<Ref<HexCell>> HexGrid::GetNeigeibor(const HexCell& hexCell) const {
    std::vector<Ref<HexCell>> found;
    GetNeigeibor(hexCell, found);
    return found;
}

void HexGrid::GetNeigeibor(const HexCell& hexCell, std::vector<Ref<HexCell>>& found) const {
    const Floor& tiles = grids[Core::CheckIndex(hexCell.floor, grids.size())];
    // Clearing keeps the vector's memory, so a caller that reuses it rarely allocates.
    found.clear();
    found.reserve(HexCoordinates::Neighbors.size());
    for (const HexCoordinates step : HexCoordinates::Neighbors) {
        const auto entry = tiles.find(hexCell.coordinates + step);
        if (entry != tiles.end() && entry->second) found.push_back(entry->second);
    }
}

HexCoordinates HexGrid::FromPosition(Vector3 position) const {
    // Three coordinates that sum to zero. When rounding breaks that, the one that it moved most gives way.
    const float across = position.x / (2 * innerRadius());
    // This is half the row number, which undoes the placement in CreateCell. At radius 10, x =
    // 43.3 and z = 15 give across 2.5 and along 0.5, hence q = 2 and row 1.
    const float along = position.z / (3 * radius);
    const float q = across - along;
    const float c = -across - along;
    const Vector3 exact(q, c, -q - c);
    Vector3 whole(Nearest(exact.x), Nearest(exact.y), Nearest(exact.z));
    const Vector3 error = Abs(exact - whole);
    // For (0.4, 0.4, -0.8), rounding gives (0, 0, -1), and the tile is (0, -1). On that tie
    // neither branch runs: y gives way, and it needs no repair because it is not returned.
    if (error.x > error.y && error.x > error.z) {
        whole.x = -whole.y - whole.z;
    } else if (error.z > error.y) {
        whole.z = -whole.x - whole.y;
    }
    return {Core::Number::Saturate<int>(whole.x), Core::Number::Saturate<int>(whole.z)};
}

void HexGrid::Describe(Core::TypeBuilder<HexGrid>& type) {
    type.Name("Game.HexGrid").Base<Behaviour>();
    type.Field("radius", &HexGrid::radius);
    type.Field("size", &HexGrid::size);
    type.Field("height", &HexGrid::height);
    type.Field("cellTemplate", &HexGrid::cellTemplate);
    type.Field("cellMats", &HexGrid::cellMats);
    type.Method("CreatHexGrid", &HexGrid::CreatHexGrid);
}
REGISTER_TYPE(HexGrid);

}  // namespace Game
