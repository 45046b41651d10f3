/*
 * Draws a cube, cuboid or sphere as an editor marker. The base sets the colour, takes the position
 * and turns IsWire into a look, then calls the shape's own Draw, which adds only the extent. Each
 * shape describes its extent first and then calls DescribeLook for the fields they share.
 */
#include "foundation/render/gizmo_shapes.h"

namespace Tarn::Render {

using Engine::Gizmos;
using Engine::Vector3;

void GizmoShape::OnGizmos(Gizmos& gizmos) const {
    gizmos.color = Color;
    Draw(gizmos, GetTransform().Position(), IsWire ? Gizmos::Look::Wire : Gizmos::Look::Solid);
}

// The base is abstract, so only the shapes below are registered.
void GizmoShape::Describe(Core::TypeBuilder<GizmoShape>& type) {
    type.Name("Tarn.Render.GizmoShape").Base<Behaviour>();
}

void GizmosCube::Draw(Gizmos& gizmos, Vector3 center, Gizmos::Look look) const {
    // One number for three equal edges: Size 2 gives a box of 2 by 2 by 2.
    gizmos.Box(center, Vector3::One() * Size, look);
}

void GizmosCube::Describe(Core::TypeBuilder<GizmosCube>& type) {
    type.Name("Tarn.Render.GizmosCube").Base<GizmoShape>().Field("Size", &GizmosCube::Size);
    DescribeLook(type);
}
REGISTER_TYPE(GizmosCube);

void GizmosCuboid::Draw(Gizmos& gizmos, Vector3 center, Gizmos::Look look) const {
    gizmos.Box(center, Size, look);
}

void GizmosCuboid::Describe(Core::TypeBuilder<GizmosCuboid>& type) {
    type.Name("Tarn.Render.GizmosCuboid").Base<GizmoShape>().Field("Size", &GizmosCuboid::Size);
    DescribeLook(type);
}
REGISTER_TYPE(GizmosCuboid);

void GizmosSphere::Draw(Gizmos& gizmos, Vector3 center, Gizmos::Look look) const {
    gizmos.Sphere(center, Radius, look);
}

void GizmosSphere::Describe(Core::TypeBuilder<GizmosSphere>& type) {
    type.Name("Tarn.Render.GizmosSphere").Base<GizmoShape>().Field("Radius", &GizmosSphere::Radius);
    DescribeLook(type);
}
REGISTER_TYPE(GizmosSphere);

}  // namespace Tarn::Render
