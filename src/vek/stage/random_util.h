#pragma once

#include "platform/core/random.h"

namespace Vek::Stage::RandomUtil {

/// Whether a draw between `min` and `max` from the engine's generator falls below `rate`.
inline bool RandomRange(float rate, float min, float max) {
    return Core::Random::Shared().Range(min, max) < rate;
}

}  // namespace Vek::Stage::RandomUtil
