#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/object.h"

namespace Game {

/// The axial coordinates of a tile: z is its row, and x counts along that row from a diagonal through the centre.
class HexCoordinates {
public:
    /// The steps to the six tiles around one.
    static const std::array<HexCoordinates, 6> Neighbors;

    constexpr HexCoordinates() = default;
    constexpr HexCoordinates(int x, int z) : x_(x), z_(z) {}

    /// From a column and a row.
    static constexpr HexCoordinates FromOffsetCoordinates(int x, int z) { return {x - z / 2, z}; }

    constexpr int X() const { return x_; }
    constexpr int Z() const { return z_; }

    constexpr HexCoordinates operator+(HexCoordinates step) const { return {x_ + step.x_, z_ + step.z_}; }
    constexpr bool operator==(const HexCoordinates&) const = default;

    /// "(x, z)".
    std::string ToString() const;
    std::string ToStringOnSeparateLines() const;

    static void Describe(Core::TypeBuilder<HexCoordinates>& type);

private:
    int x_ = 0;
    int z_ = 0;
};

}  // namespace Game

template <>
struct std::hash<Game::HexCoordinates> {
    std::size_t operator()(Game::HexCoordinates at) const {
        return std::hash<std::int64_t>()((std::int64_t{at.X()} << 32) ^ static_cast<std::uint32_t>(at.Z()));
    }
};
