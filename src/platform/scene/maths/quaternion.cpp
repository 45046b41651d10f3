/*
 * Builds, converts, measures and interpolates rotations, with GLM doing part of the work behind
 * small conversion helpers. Most constructions end in FromAxisAngle, which falls back to the
 * identity when the axis has no direction. Angle measures the turn between two rotations, and
 * TurnToward uses it to choose how far Slerp goes.
 */
#include "platform/scene/maths/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/reflection.h"

namespace Engine {
namespace {

glm::quat ToGlm(Quaternion q) {
    // GLM's constructor takes w first, while Quaternion lists it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

/// An angle in [0, 360). Rounding noise just below a full turn reads as 0, not as 359.99997.
float ToDegrees(double radians) {
    constexpr float kNoise = 1e-4F;
    const float degrees = Wrap(static_cast<float>(glm::degrees(radians)), 360);
    return degrees > 360 - kNoise ? 0 : degrees;
}

}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    // The rightmost factor acts first, which gives the order z, x, y; ToEuler undoes this same
    // order, so the two must change together.
    return FromAxisAngle(Vector3::Up(), degrees.y) * FromAxisAngle(Vector3::Right(), degrees.x) *
           FromAxisAngle(Vector3::Forward(), degrees.z);
}

Quaternion Quaternion::FromAxisAngle(Vector3 axis, float degrees) {
    if (degrees == 0) return {};
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3()) return {};
    return FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(unit)));
}

Quaternion Quaternion::LookAlong(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3()) return {};
    // Up crossed with forward gives right in these axes: (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    // Swapping the arguments would mirror the basis.
    const Vector3 x = Cross(up, z).Normalized();
    // `up` is zero or parallel to `forward`, so it cannot settle the roll; the shortest turn is
    // used instead.
    if (x == Vector3()) return Between(Vector3::Forward(), z);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quaternion Quaternion::Between(Vector3 from, Vector3 to) {
    Vector3 axis = Cross(from.Normalized(), to.Normalized());
    if (axis.Length() <= kTinyLength) {
        // The same or opposite directions: any axis across them serves.
        axis = Cross(from, std::abs(from.x) > std::abs(from.z) ? Vector3::Forward() : Vector3::Right());
    }
    // The angle is 0 for equal directions, which gives the identity whatever the axis, and 180 for
    // opposite ones.
    return FromAxisAngle(axis, Angle(from, to));
}

Vector3 Quaternion::ToEuler() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // The horizontal length of the turned forward axis, which is the cosine of the pitch. It is
    // never negative, so pitch stays within 90 degrees of level: Euler angles (100, 0, 0) come
    // back as (80, 180, 180), the same rotation.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = ToDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (level < kTinyLength) return {pitch, ToDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToDegrees(std::atan2(m[2][0], m[2][2])), ToDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    return length > kTinyLength ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion();
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = from.Inverse() * to;
    // q and -q are the same rotation, so the absolute w picks the shorter turn, at most 180
    // degrees. Both arguments scale alike, so the quaternions' lengths cancel out.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion TurnToward(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning `to` itself lets repeated calls land on it exactly, and the test for 0 keeps the
    // division defined even for a negative limit. With 90 degrees to go and a limit of 30, t is
    // 1/3.
    return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

void Quaternion::Describe(Core::TypeBuilder<Quaternion>& type) {
    type.Name("Engine.Quaternion").ValueType().ConvertsFrom<Vector3>(&FromEuler);
    type.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
}

REGISTER_TYPE(Quaternion);

}  // namespace Engine
