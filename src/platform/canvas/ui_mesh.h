#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/flat_list.h"

namespace Engine {

/// The triangles of one graphic, in the space of its object.
struct UiMesh {
    static constexpr std::size_t kIndicesPerQuad = 6;

    void Clear();

    /// Whether it is empty or wholly transparent, and so not worth drawing.
    bool IsInvisible() const;

    /// Four vertices (bottom left, top left, top right, bottom right) and the triangles 1 2 3 and 3 0 1, so
    /// that as a plain list a quad runs clockwise from its top left.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    void AddQuad(Rect area, Rect uv, ByteColor color);

    /// The mesh as a plain list with three vertices to a triangle, so six to a quad. Both replace what was there.
    void ReadTriangles(std::vector<FlatVertex>& triangles) const;
    void SetTriangles(std::span<const FlatVertex> triangles);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
