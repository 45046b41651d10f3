/*
 * Provides the neighbour steps, text forms and type description of axial tile coordinates.
 */
#include "game/grid/hex_coordinates.h"

#include <fmt/core.h>

#include "platform/core/reflection.h"

namespace Game {

// Axial steps are the same in every row: from (2, 1), {1, -1} leads to (3, 0). Their order is the
// order of GetNeigeibor's results.
const std::array<HexCoordinates, 6> HexCoordinates::Neighbors{{{1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, 1}, {0, 1}}};

std::string HexCoordinates::ToString() const {
    return fmt::format("({}, {})", x_, z_);
}

std::string HexCoordinates::ToStringOnSeparateLines() const {
    return fmt::format("{}\n{}", x_, z_);
}

void HexCoordinates::Describe(Core::TypeBuilder<HexCoordinates>& type) {
    type.Name("Game.HexCoordinates").ValueType();
    type.Field("x", &HexCoordinates::x_).Private();
    type.Field("z", &HexCoordinates::z_).Private();
    type.Method("ToString", &HexCoordinates::ToString);
}

}  // namespace Game
