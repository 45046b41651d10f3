#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// Triangles whose corners run clockwise when seen from outside.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A solid shape to draw. Files use the built-in shapes of mesh_shapes.h.
class Mesh : public Asset {
public:
    const Geometry& GetGeometry() const { return geometry_; }

    /// Throws ArgumentError unless the indices make whole triangles of existing vertices.
    void SetGeometry(Geometry geometry);

    /// In its own coordinates.
    const Bounds& GetBounds() const { return bounds_; }

    /// How often the geometry has been set.
    int Revision() const { return revision_; }

    static void Describe(Core::TypeBuilder<Mesh>& type);

private:
    Geometry geometry_;
    Bounds bounds_;
    int revision_ = 0;
};

}  // namespace Engine
