/*
 * Measures either one mesh in its own coordinates or a whole hierarchy in world coordinates, by
 * moving each part's box through that part's transform before merging it.
 */
#include "foundation/util/mesh_filter_extension.h"

#include "platform/scene/transform.h"

namespace Tarn::Extension::MeshFilterExtension {
namespace {

using Engine::Bounds;
using Engine::MeshSource;

const Engine::Transform& TransformOf(const MeshSource& source) {
    // A reference cast throws std::bad_cast if the source is not also a component.
    return dynamic_cast<const Engine::Component&>(source).GetTransform();
}

}  // namespace

Bounds GetBounds(const MeshSource& meshFilter, bool includeChildren) {
    if (!includeChildren) {
        if (!meshFilter.mesh) throw Core::NullReferenceError("There is no mesh to measure.");
        return meshFilter.mesh->GetBounds();
    }
    const Engine::Transform& top = TransformOf(meshFilter);
    // Starts as a box without size at the object's position, which is therefore the result when no
    // part has a mesh.
    Bounds bounds{top.Position(), {}};
    for (const Engine::Ref<MeshSource>& part : top.GetComponentsInChildren<MeshSource>()) {
        if (part->mesh) bounds.Enclose(part->mesh->GetBounds().Transformed(TransformOf(*part).LocalToWorld()));
    }
    return bounds;
}

}  // namespace Tarn::Extension::MeshFilterExtension
