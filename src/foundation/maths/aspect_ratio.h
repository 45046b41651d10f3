#pragma once

#include "platform/scene/maths/vector.h"

namespace Tarn::Maths::AspectRatio {

/// The smallest whole numbers in the ratio of a width to a height, to two decimals: 1920 by 1080 gives (16, 9).
/// Throws Core::ArgumentError when the ratio is not finite, as for a height of 0.
Engine::Vector2 GetAspectRatio(int x, int y);
Engine::Vector2 GetAspectRatio(Engine::Vector2 xy);

}  // namespace Tarn::Maths::AspectRatio
