/*
 * Builds transform matrices from position, rotation and scale, and inverts and multiplies them,
 * borrowing GLM for the inverse.
 */
#include "platform/scene/maths/matrix.h"

#include <bit>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace Engine {

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The terms below give a pure rotation only for a unit quaternion; another length would also
    // stretch the axes.
    const auto [x, y, z, w] = rotation;
    const Vector3 right(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w));
    const Vector3 up(2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w));
    const Vector3 forward(2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y));
    return {{{{right * scale.x, 0}, {up * scale.y, 0}, {forward * scale.z, 0}, {position, 1}}}};
}

Matrix4 Matrix4::Inverse() const {
    // Works because both sides are sixteen floats stored column by column.
    const auto matrix = std::bit_cast<glm::mat4>(columns);
    // Rejects zero, infinite, NaN and subnormal determinants. A uniform scale of 1e-13 has the
    // determinant 1e-39, too small for a normal float, and so gives zeros.
    if (!std::isnormal(glm::determinant(matrix))) return {std::array<Vector4, 4>{}};
    return {std::bit_cast<std::array<Vector4, 4>>(glm::inverse(matrix))};
}

Matrix4 Matrix4::operator*(const Matrix4& m) const {
    return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
}

}  // namespace Engine
