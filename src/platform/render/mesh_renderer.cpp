/*
 * Gives objects a mesh, and passes that of a MeshRenderer to the view with its world matrix and
 * glow.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/view.h"

namespace Engine {

void MeshHolder::Describe(Core::TypeBuilder<MeshHolder>& type) {
    // MeshSource has no description of its own, so both types that inherit `mesh` offer it
    // themselves.
    type.Name("Engine.MeshHolder").Base<Component>().Field("mesh", &MeshHolder::mesh);
}
REGISTER_TYPE(MeshHolder);

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(View& view) const {
    // Without a mesh nothing is added to the view.
    if (mesh) view.AddMesh(*mesh, GetTransform().LocalToWorld(), glow);
}

void MeshRenderer::Describe(Core::TypeBuilder<MeshRenderer>& type) {
    type.Name("Engine.MeshRenderer").Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh).Field("glow", &MeshRenderer::glow);
}
REGISTER_TYPE(MeshRenderer);

}  // namespace Engine
