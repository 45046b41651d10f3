#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/maths/color.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

struct UiVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
    Vector2 uv2;  ///< Free for mesh effects and the materials that go with them.
};

/// The triangles of one graphic, in the space of its object.
struct UiMesh {
    static constexpr std::size_t kIndicesPerQuad = 6;

    void Clear();

    /// Four vertices (bottom left, top left, top right, bottom right) and the triangles 0 1 2 and 2 3 0.
    void AddQuad(const std::array<Vector2, 4>& corners, Rect uv, Color32 color);
    void AddQuad(Rect area, Rect uv, Color32 color);

    /// The mesh as a plain list with three vertices to a triangle, so six to a quad. Both replace what was there.
    void ReadTriangles(std::vector<UiVertex>& triangles) const;
    void SetTriangles(std::span<const UiVertex> triangles);

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
