/*
 * Pairs each corner with the uv corner at the same index, so `corners` must follow the order of
 * CornersOf.
 */
#include "platform/render/quad.h"

namespace Engine {

std::array<FlatVertex, 4> QuadVertices(const std::array<Vector2, 4>& corners, Rect uv, ByteColor color) {
    const std::array<Vector2, 4> uvs = CornersOf(uv);
    std::array<FlatVertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {Vector3(corners[i]), color, uvs[i]};
    return vertices;
}

}  // namespace Engine
