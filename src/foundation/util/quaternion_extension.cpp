/*
 * Computes with quaternions as a vector part and a scalar part. Pow takes a quaternion apart into
 * magnitude, axis and half-angle, scales the half-angle, and has Exp put it together again.
 */
#include "foundation/util/quaternion_extension.h"

namespace Tarn::Util::QuaternionExtension {
namespace {

Engine::Vector3 VectorPart(Quaternion q) {
    return {q.x, q.y, q.z};
}

Quaternion FromParts(Engine::Vector3 vector, float scalar) {
    return {vector.x, vector.y, vector.z, scalar};
}

}  // namespace

float Magnitude(Quaternion quaternion) {
    return std::sqrt(VectorPart(quaternion).SquaredLength() + quaternion.w * quaternion.w);
}

Quaternion ScalarMultiply(Quaternion quaternion, float scalar) {
    return FromParts(VectorPart(quaternion) * scalar, quaternion.w * scalar);
}

Quaternion Exp(Quaternion quaternion) {
    const Engine::Vector3 vector = VectorPart(quaternion);
    const float angle = vector.Length();
    return ScalarMultiply(FromParts(vector.Normalized() * std::sin(angle), std::cos(angle)), std::exp(quaternion.w));
}

Quaternion Pow(Quaternion quaternion, float power) {
    const float magnitude = Magnitude(quaternion);
    const float angle = std::acos(quaternion.w / magnitude) * power;
    // The scalar part of 0 makes Exp return length one, so the magnitude is applied separately.
    // For a quarter turn the angle is 45 degrees; power 2 makes it 90, which is a half turn.
    return ScalarMultiply(Exp(FromParts(VectorPart(quaternion).Normalized() * angle, 0)), std::pow(magnitude, power));
}

}  // namespace Tarn::Util::QuaternionExtension
