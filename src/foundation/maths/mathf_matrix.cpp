/*
 * Builds affine transforms and applies them to points and to each other. Each factory starts from
 * the identity that the default constructor loads and overwrites the few cells it needs. Access to
 * a cell by row and column goes through At, which alone knows how m is laid out.
 */
#include "foundation/maths/mathf_matrix.h"

namespace Tarn::Maths {
namespace {

enum Index { kX, kY, kZ, kW, kSize };

constexpr float kTinyAngle = 1e-6f;

// Row 0 of column kW is 3 * 4 + 0 = 12, so a translation sits in m[12] to m[14].
constexpr int At(int row, int column) {
    return column * kSize + row;
}

/// The rotation that takes the axis `from` toward the axis `to`.
MathfMatrix Rotation(Index from, Index to, float degree) {
    MathfMatrix result;
    if (std::abs(degree) < kTinyAngle) return result;
    const float radians = degree * Engine::kDegToRad;
    // RotateZ(90) makes the x column (0, 1) and the y column (-1, 0), so (1, 0, 0) goes to (0, 1,
    // 0).
    result.m[At(from, from)] = result.m[At(to, to)] = std::cos(radians);
    result.m[At(to, from)] = std::sin(radians);
    result.m[At(from, to)] = -std::sin(radians);
    return result;
}

}  // namespace

void MathfMatrix::LoadIdentity() {
    m.fill(0);
    for (int i = 0; i < kSize; ++i) m[At(i, i)] = 1;
}

MathfMatrix MathfMatrix::Translate(float x, float y, float z) {
    MathfMatrix result;
    result.m[At(kX, kW)] = x;
    result.m[At(kY, kW)] = y;
    result.m[At(kZ, kW)] = z;
    return result;
}

MathfMatrix MathfMatrix::Scale3D(float x, float y, float z) {
    MathfMatrix result;
    result.m[At(kX, kX)] = x;
    result.m[At(kY, kY)] = y;
    result.m[At(kZ, kZ)] = z;
    return result;
}

MathfMatrix MathfMatrix::RotateX(float degree) {
    return Rotation(kY, kZ, degree);
}

MathfMatrix MathfMatrix::RotateY(float degree) {
    return Rotation(kZ, kX, degree);
}

MathfMatrix MathfMatrix::RotateZ(float degree) {
    return Rotation(kX, kY, degree);
}

Engine::Vector3 MathfMatrix::TransformVector(Engine::Vector3 v) const {
    auto along = [&](int row) {
        return m[At(row, kX)] * v.x + m[At(row, kY)] * v.y + m[At(row, kZ)] * v.z + m[At(row, kW)];
    };
    return {along(kX), along(kY), along(kZ)};
}

MathfMatrix MathfMatrix::operator*(const MathfMatrix& b) const {
    MathfMatrix product;
    // The loops below add onto the cells, so the ones of the identity must go first.
    product.m.fill(0);
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            for (int k = 0; k < kSize; ++k) product.m[At(row, column)] += m[At(row, k)] * b.m[At(k, column)];
        }
    }
    return product;
}

}  // namespace Tarn::Maths
