#pragma once

#include "platform/scene/maths/quaternion.h"

/// Quaternions as numbers of any length, not only as rotations.
namespace Tarn::Util::QuaternionExtension {

using Engine::Quaternion;

float Magnitude(Quaternion quaternion);
Quaternion ScalarMultiply(Quaternion quaternion, float scalar);
Quaternion Exp(Quaternion quaternion);

/// For a rotation, the turn about the same axis by `power` times the angle. The zero quaternion gives not-a-number.
Quaternion Pow(Quaternion quaternion, float power);

}  // namespace Tarn::Util::QuaternionExtension
