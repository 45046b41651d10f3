/*
 * A tile passes the search for its neighbours on to the grid that made it, because the grid holds
 * the map from coordinates to tiles.
 */
#include "game/grid/hex_cell.h"

#include "game/grid/hex_grid.h"

namespace Game {

std::vector<Core::Ref<HexCell>> HexCell::GetNeigeibor() const {
    return hexGrid->GetNeigeibor(*this);
}

void HexCell::Describe(Core::TypeBuilder<HexCell>& type) {
    type.Name("Game.HexCell").Base<Behaviour>();
    type.Field("coordinates", &HexCell::coordinates);
    type.Field("Index", &HexCell::Index);
    type.Field("floor", &HexCell::floor);
    type.Field("hexGrid", &HexCell::hexGrid);
}
REGISTER_TYPE(HexCell);

}  // namespace Game
