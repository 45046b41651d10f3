/*
 * Builds the indexed triangles of a graphic by appending quads, and turns them into a plain vertex
 * list and back.
 */
#include "platform/canvas/ui_mesh.h"

#include <algorithm>
#include <numeric>

#include "platform/render/quad.h"

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

bool UiMesh::IsInvisible() const {
    return std::all_of(vertices.begin(), vertices.end(), [](const FlatVertex& vertex) { return vertex.color.a == 0; });
}

void UiMesh::AddQuad(const std::array<FlatVertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Offset by the vertices already there: a second quad starts at 4 and adds 5 6 7 7 4 5.
    for (const std::uint32_t corner : {1, 2, 3, 3, 0, 1}) indices.push_back(first + corner);
}

void UiMesh::AddQuad(Rect area, Rect uv, ByteColor color) {
    AddQuad(QuadVertices(CornersOf(area), uv, color));
}

void UiMesh::ReadTriangles(std::vector<FlatVertex>& triangles) const {
    triangles.clear();
    for (const std::uint32_t index : indices) triangles.push_back(vertices[Core::CheckIndex(index, vertices.size())]);
}

void UiMesh::SetTriangles(std::span<const FlatVertex> triangles) {
    vertices.assign(triangles.begin(), triangles.end());
    // Whole triangles only: 8 vertices give 6 indices, and the last two vertices stay
    // unreferenced.
    indices.resize(vertices.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0U);
}

}  // namespace Engine
