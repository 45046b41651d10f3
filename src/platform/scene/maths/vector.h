/*
 * Defines the two, three and four component float vectors on which the quaternions, matrices and
 * shapes are built. They are small values: operators return new vectors, and the compound
 * assignments are written in terms of the plain ones. Normalized and the angle functions share
 * kTinyLength as the limit below which a direction is meaningless. Code elsewhere relies on
 * Normalized giving an exact zero in that case and tests for it with ==.
 */
#pragma once

#include <cmath>

#include "platform/core/object.h"
#include "platform/scene/maths/scalar.h"

namespace Engine {

/// Vectors shorter than this have no direction.
inline constexpr float kTinyLength = 1e-5F;

/// All vectors compare exactly, multiply component by component, and normalise to zero when they have no direction.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    static constexpr Vector2 One() { return {1, 1}; }

    // Needs no square root, so it is the cheaper way to compare lengths: test it against the
    // square of the limit. Components beyond about 1.8e19 overflow to infinity when squared.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // The test comes before the division, so a zero vector never becomes NaN. A NaN length fails
    // the comparison too and gives zero.
    Vector2 Normalized() const { return Length() > kTinyLength ? *this / Length() : Vector2(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero is not caught: the components become infinite, or NaN where they were 0.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // No tolerance: results that differ by rounding are unequal. 0 equals -0, and a vector holding
    // NaN does not equal even itself.
    constexpr bool operator==(const Vector2&) const = default;

    static void Describe(Core::TypeBuilder<Vector2>& type);
};

/// Left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 does not slip unnoticed into a call that takes a Vector3, where
    // z would silently be 0.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // Quaternion::FromAxisAngle and LookAlong compare this result with Vector3() to detect a
    // missing direction, so the fallback must stay exactly zero.
    Vector3 Normalized() const { return Length() > kTinyLength ? *this / Length() : Vector3(); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    // Component by component, as for applying a scale; Dot and Cross are the other products.
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    static void Describe(Core::TypeBuilder<Vector3>& type);
};

// Serves as a matrix column and as a homogeneous vector. Matrix4 multiplies its translation column
// by w, so w = 1 marks a position and w = 0 an offset that is not moved.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Drops w without dividing by it, which suits affine matrices but not the result of a
    // perspective projection.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;

    static void Describe(Core::TypeBuilder<Vector4>& type);
};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// The product of both lengths and the cosine of the angle between: positive when the two point
// broadly the same way, 0 when they are perpendicular.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Perpendicular to both, with the length |a| |b| sin(angle), so parallel or zero inputs give zero.
// Order matters, as swapping the arguments flips the sign: Right x Up = (0, 0, 1), which is
// Forward, while Up x Right points backward.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

/// Component by component.
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);
// Bounds::Transformed relies on this to keep box sizes from going negative under a mirroring
// matrix.
Vector3 Abs(Vector3 v);

/// The unsigned angle in degrees; 0 when either has no direction.
float Angle(Vector3 from, Vector3 to);

}  // namespace Engine
