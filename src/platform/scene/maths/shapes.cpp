/*
 * Describes Rect for reflection, and grows and transforms axis-aligned boxes.
 */
#include "platform/scene/maths/shapes.h"

#include "platform/core/reflection.h"

namespace Engine {

void Rect::Describe(Core::TypeBuilder<Rect>& type) {
    type.Name("Engine.Rect").ValueType();
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

REGISTER_TYPE(Rect);

// A default Bounds is a point at the origin, which stays enclosed; start from a box at the first
// point to avoid that.
void Bounds::Enclose(Vector3 point) {
    *this = FromCorners(Engine::Min(Min(), point), Engine::Max(Max(), point));
}

void Bounds::Enclose(const Bounds& other) {
    *this = FromCorners(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const auto& axes = matrix.columns;
    // Absolute values keep mirrored axes from cancelling out. A 2 by 2 square turned 45 degrees
    // about z gets the width 1.414 + 1.414 = 2.83.
    return {matrix.Point(center),
            Abs(axes[0].XYZ() * size.x) + Abs(axes[1].XYZ() * size.y) + Abs(axes[2].XYZ() * size.z)};
}

}  // namespace Engine
