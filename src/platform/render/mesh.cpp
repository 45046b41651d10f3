/*
 * Holds a mesh's triangles and keeps its bounds and revision in step with them.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::SetGeometry(Geometry geometry) {
    const auto isMissing = [&](std::uint32_t index) { return index >= geometry.vertices.size(); };
    // Checked before any member changes, so a throw leaves the old shape in place.
    if (geometry.indices.size() % 3 != 0 || std::any_of(geometry.indices.begin(), geometry.indices.end(), isMissing)) {
        throw Core::ArgumentError("A mesh's indices must make whole triangles of its vertices");
    }
    geometry_ = std::move(geometry);
    // Starts at the first vertex, since starting at the origin would stretch the box of an
    // off-centre mesh.
    bounds_ = {geometry_.vertices.empty() ? Vector3() : geometry_.vertices.front().position, {}};
    for (const MeshVertex& vertex : geometry_.vertices) bounds_.Enclose(vertex.position);
    ++revision_;
}

void Mesh::Describe(Core::TypeBuilder<Mesh>& type) {
    type.Name("Engine.Mesh").Base<Asset>();
}
REGISTER_TYPE(Mesh);

}  // namespace Engine
