#pragma once

#include "foundation/maths/mathf_util.h"

namespace Tarn::Util {

namespace Vector2Extension {

using Engine::Vector2;
using Maths::MathfUtil::IsInTriangle;
using Maths::MathfUtil::Rotate;

/// The distance to the segment between the two points.
inline float Distance2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2) {
    return Maths::MathfUtil::DistancePoint2Line(vector, linePoint1, linePoint2);
}

}  // namespace Vector2Extension

namespace Vector3Extension {

using Engine::Vector3;

/// A copy with one component replaced.
[[nodiscard]] constexpr Vector3 SetX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
[[nodiscard]] constexpr Vector3 SetY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
[[nodiscard]] constexpr Vector3 SetZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline float Distance2Point(Vector3 vector, Vector3 point) {
    return Engine::Distance(vector, point);
}

/// The distance to the endless line through the two points.
inline float Distance2Line(Vector3 vector, Vector3 linePoint1, Vector3 linePoint2) {
    return Maths::MathfUtil::DistancePoint2Line(vector, linePoint1, linePoint2);
}

}  // namespace Vector3Extension

}  // namespace Tarn::Util
