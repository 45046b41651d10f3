#pragma once

#include <memory>
#include <vector>

#include "game/grid/hex_cell.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/render/material.h"

namespace Game {

/// Builds stacked floors, each a hexagon of tiles that point along z. The floors are its children "Floor0" and up.
class HexGrid : public Engine::Behaviour {
public:
    /// The tiles of a floor in the order in which they were made. A destroyed tile keeps its entry, which tests false.
    using Floor = Core::OrderedMap<HexCoordinates, Core::Ref<HexCell>>;

    /// Destroys its children and builds all floors.
    void CreatHexGrid();

    /// The same as a routine that makes one tile, or one mirrored pair, a frame. `callBack` may be empty.
    Engine::Routine CreatHexGridAsync(Core::Handler<> callBack);

    /// The tiles that still exist around that one on its floor, in the order of HexCoordinates::Neighbors.
    std::vector<Core::Ref<HexCell>> GetNeigeibor(const HexCell& hexCell) const;

    /// The same in place of the contents of `found`, for callers that ask in every step.
    void GetNeigeibor(const HexCell& hexCell, std::vector<Core::Ref<HexCell>>& found) const;

    /// The tile that holds a point of a floor's own space.
    HexCoordinates FromPosition(Engine::Vector3 position) const;

    /// From a tile's centre to the middle of an edge.
    float innerRadius() const { return radius * 0.8660254F; }

    float radius = 10;  ///< From a tile's centre to a corner.
    int size = 6;       ///< Rows from the centre outward, the centre's included: 3 * size * (size - 1) + 1 tiles.
    float height = 10;  ///< Between floors, and from the grid to the lowest.
    Core::Ref<HexCell> cellTemplate;                          ///< Needs a MeshRenderer on or below it.
    std::vector<std::shared_ptr<Engine::Material>> cellMats;  ///< One for each floor, from the lowest up.
    std::vector<Floor> grids;

    static void Describe(Core::TypeBuilder<HexGrid>& type);

private:
    /// A floor under construction.
    struct Site {
        int floor;
        Core::Ref<Engine::Transform> root;
        Floor tiles;
    };

    void Clear();
    Site StartFloor(int floor);
    Engine::Routine BuildFloorAsync(int floor);

    /// Makes a tile of the upper half and its counterpart in the lower.
    void CreatePair(Site& site, int x, int z);
    void CreateCell(Site& site, int x, int z);
};

}  // namespace Game
