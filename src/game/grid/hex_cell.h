#pragma once

#include <vector>

#include "game/grid/hex_coordinates.h"
#include "platform/scene/behaviour.h"

namespace Game {

class HexGrid;

/// A tile's place in the grid that made it, which sets all the fields.
class HexCell : public Engine::Behaviour {
public:
    /// See HexGrid::GetNeigeibor.
    std::vector<Core::Ref<HexCell>> GetNeigeibor() const;

    HexCoordinates coordinates;
    Engine::Vector2 Index;  ///< Its column and row.
    int floor = 0;          ///< 0 is the lowest.
    Core::Ref<HexGrid> hexGrid;

    static void Describe(Core::TypeBuilder<HexCell>& type);
};

}  // namespace Game
