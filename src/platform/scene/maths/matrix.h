#pragma once

#include <array>

#include "platform/scene/maths/quaternion.h"

namespace Engine {

/// A 4x4 matrix that multiplies column vectors, laid out as OpenGL takes it. The identity by default.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Translation() const { return columns[3].XYZ(); }

    /// All zeros when there is no inverse, so that a zero scale never spreads NaN.
    Matrix4 Inverse() const;

    /// For affine matrices: a position, and an offset, which is not moved.
    Vector3 Point(Vector3 p) const { return Offset(p) + Translation(); }
    Vector3 Offset(Vector3 v) const { return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z; }

    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Matrix4 operator*(const Matrix4& m) const;
    bool operator==(const Matrix4&) const = default;
};

}  // namespace Engine
