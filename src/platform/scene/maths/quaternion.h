#pragma once

#include "platform/scene/maths/vector.h"

namespace Engine {

/// A rotation; the identity by default. Angles are degrees, and a positive turn about y takes forward to right.
/// In asset files it is written as its three Euler angles.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Applies z, then x, then y.
    static Quaternion FromEuler(Vector3 degrees);
    static Quaternion FromAxisAngle(Vector3 axis, float degrees);

    /// Turns z onto `forward` with y as near to `up` as it can be; the identity for a zero `forward`.
    static Quaternion LookAlong(Vector3 forward, Vector3 up = Vector3::Up());

    /// The shortest turn of one direction onto another.
    static Quaternion Between(Vector3 from, Vector3 to);

    /// Each angle in [0, 360).
    Vector3 ToEuler() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// `q` first, then this one.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;

    static void Describe(Core::TypeBuilder<Quaternion>& type);
};

/// The angle of the shortest turn between the two, in degrees.
float Angle(Quaternion from, Quaternion to);

/// Along the shortest turn at an even speed. `t` is not clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// Turns from `from` toward `to` by at most `maxDegrees`.
Quaternion TurnToward(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Engine
