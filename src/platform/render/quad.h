#pragma once

#include <array>

#include "platform/render/flat_list.h"

namespace Engine {

/// Bottom left, top left, top right, bottom right: the order of the corners of every quad.
constexpr std::array<Vector2, 4> CornersOf(Rect rect) {
    return {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
}

/// A point and a part of `rect`, given from (0, 0) at its lower left to (1, 1).
constexpr Vector2 PointAt(Rect rect, Vector2 share) {
    return rect.Min() + rect.Size() * share;
}
constexpr Rect PartOf(Rect rect, Rect share) {
    return Rect::FromCorners(PointAt(rect, share.Min()), PointAt(rect, share.Max()));
}

std::array<FlatVertex, 4> QuadVertices(const std::array<Vector2, 4>& corners, Rect uv, ByteColor color);

}  // namespace Engine
