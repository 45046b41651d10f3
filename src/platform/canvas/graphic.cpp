/*
 * Keeps each graphic's mesh until something invalidates it, and tells the canvas system when
 * meshes or the drawing order are out of date. The system then calls CurrentMesh during layout and
 * Paint when drawing.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/canvas_system.h"

namespace Engine {

void Graphic::Invalidate() {
    // Both flags are needed: the system's starts a pass over the graphics, and this one has the
    // mesh rebuilt in it.
    meshStale_ = true;
    CanvasSystem::InvalidateMeshes();
}

const UiMesh& Graphic::CurrentMesh() {
    if (!meshStale_) return mesh_;
    // Cleared before the building, so an effect that asks for the mesh does not recurse, and one
    // that invalidates it gets another build later.
    meshStale_ = false;
    mesh_.Clear();
    BuildMesh(mesh_);
    for (const Ref<MeshEffect>& effect : GetComponents<MeshEffect>()) {
        if (effect && effect->IsCreated()) effect->Reshape(mesh_);
    }
    return mesh_;
}

void Graphic::OnActivate() {
    Invalidate();
    CanvasSystem::InvalidateOrder();
}

void Graphic::OnDeactivate() {
    CanvasSystem::InvalidateOrder();
}

void Graphic::OnHierarchyChanged(Transform& /*moved*/, bool /*keptWorldPlacement*/) {
    // An inactive graphic can wait, since OnActivate marks both.
    if (!IsActive()) return;
    Invalidate();
    CanvasSystem::InvalidateOrder();
}

void Graphic::BuildMesh(UiMesh& mesh) {
    mesh.AddQuad(GetUiRect().LocalRect(), {0, 0, 1, 1}, ByteColor::From(color_));
}

void Graphic::Paint(const UiMesh& mesh, UiPainter painter) const {
    // Must precede Add, as it sets what the added triangles are drawn with.
    painter.Use(MainTexture(), material_.get());
    painter.list.Add(mesh.vertices, mesh.indices);
}

void Graphic::Describe(Core::TypeBuilder<Graphic>& type) {
    type.Name("Engine.Graphic").Base<Behaviour>();
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha).Mark(Core::Transient{});
    type.Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial);
    type.Field("catchesPointer", &Graphic::catchesPointer);
}

void MeshEffect::Invalidate() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->Invalidate();
}

void MeshEffect::Describe(Core::TypeBuilder<MeshEffect>& type) {
    type.Name("Engine.MeshEffect").Base<Behaviour>();
}

}  // namespace Engine
