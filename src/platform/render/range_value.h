#pragma once

#include "platform/scene/maths/curve.h"

namespace Engine {

enum class RangeMode { Constant, Curve, TwoCurves, TwoConstants };
void Describe(Core::TypeBuilder<RangeMode>& type);

/// A setting of a particle system that may change over time, by chance, or both.
/// In files: a number, `[min, max]`, or a map of the fields.
struct RangeValue {
    RangeValue() = default;
    RangeValue(float constant) : max(constant) {}
    RangeValue(float min, float max) : mode(RangeMode::TwoConstants), min(min), max(max) {}

    /// `time` runs along the curves, and `chance` from the minimum to the maximum; both from 0 to 1.
    float Evaluate(float time, float chance) const;

    static void Describe(Core::TypeBuilder<RangeValue>& type);

    RangeMode mode = RangeMode::Constant;
    float min = 0;
    float max = 0;  ///< Also the value of the Constant mode.
    Curve minCurve;
    Curve maxCurve;  ///< Also the curve of the Curve mode.
    float curveScale = 1;
};

}  // namespace Engine
