#pragma once

#include <array>

#include "platform/scene/maths/vector.h"

namespace Tarn::Maths {

/// A 4x4 transformation of points; the identity by default. `a * b` applies `b` first.
class MathfMatrix {
public:
    MathfMatrix() { LoadIdentity(); }
    void LoadIdentity();

    static MathfMatrix Translate(float x, float y, float z);
    static MathfMatrix Scale3D(float x, float y, float z);
    static MathfMatrix Scale(float in) { return Scale3D(in, in, in); }

    /// Positive turns take y to z, z to x and x to y, in that order.
    static MathfMatrix RotateX(float degree);
    static MathfMatrix RotateY(float degree);
    static MathfMatrix RotateZ(float degree);

    /// The bottom row is not used: there is no perspective division.
    Engine::Vector3 TransformVector(Engine::Vector3 v) const;
    Engine::Vector3 operator*(Engine::Vector3 v) const { return TransformVector(v); }
    MathfMatrix operator*(const MathfMatrix& b) const;

    /// Column by column: row r of column c is m[c * 4 + r].
    std::array<float, 16> m;
};

}  // namespace Tarn::Maths
