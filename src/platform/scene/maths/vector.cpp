/*
 * Holds the vector functions that are not inline, and describes the three vector types to the
 * reflection system by their named components.
 */
#include "platform/scene/maths/vector.h"

#include <algorithm>

#include "platform/core/reflection.h"

namespace Engine {

Vector3 Min(Vector3 a, Vector3 b) {
    // std::min keeps its first argument when either is NaN, so a NaN in `b` is ignored and one in
    // `a` stays. Bounds::Enclose passes the box first.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float Angle(Vector3 from, Vector3 to) {
    if (from.Length() <= kTinyLength || to.Length() <= kTinyLength) return 0;
    // atan2 needs no unit vectors, as both lengths scale its arguments alike, and it stays
    // accurate near 0 and 180 degrees, where acos would not.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * kRadToDeg;
}

void Vector2::Describe(Core::TypeBuilder<Vector2>& type) {
    type.Name("Engine.Vector2").ValueType().Field("x", &Vector2::x).Field("y", &Vector2::y);
}

void Vector3::Describe(Core::TypeBuilder<Vector3>& type) {
    type.Name("Engine.Vector3").ValueType().Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}

void Vector4::Describe(Core::TypeBuilder<Vector4>& type) {
    type.Name("Engine.Vector4").ValueType();
    type.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
}

REGISTER_TYPE(Vector2);
REGISTER_TYPE(Vector3);
REGISTER_TYPE(Vector4);

}  // namespace Engine
