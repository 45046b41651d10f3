#include "foundation/util/curve_extension.h"

#include <algorithm>
#include <limits>

namespace Tarn::Util::AnimationCurveExtension {

float GetMaxValue(const Engine::Curve& curve) {
    float greatest = std::numeric_limits<float>::lowest();
    for (const Engine::CurveKey& key : curve.Keys()) greatest = std::max(greatest, key.value);
    return greatest;
}

float GetMinValue(const Engine::Curve& curve) {
    float least = std::numeric_limits<float>::max();
    for (const Engine::CurveKey& key : curve.Keys()) least = std::min(least, key.value);
    return least;
}

}  // namespace Tarn::Util::AnimationCurveExtension

namespace Tarn::Util::RangeCurveExtension {

namespace Curves = AnimationCurveExtension;
using Engine::RangeMode;

constexpr float kUnknownMode = -1;

float GetMaxValue(const Engine::RangeValue& range) {
    switch (range.mode) {
        case RangeMode::Constant:
        case RangeMode::TwoConstants: return range.max;
        case RangeMode::Curve: return Curves::GetMaxValue(range.maxCurve);
        case RangeMode::TwoCurves:
            return std::max(Curves::GetMaxValue(range.minCurve), Curves::GetMaxValue(range.maxCurve));
    }
    return kUnknownMode;
}

float GetMinValue(const Engine::RangeValue& range) {
    switch (range.mode) {
        case RangeMode::Constant: return range.max;
        case RangeMode::TwoConstants: return range.min;
        case RangeMode::Curve: return Curves::GetMinValue(range.maxCurve);
        case RangeMode::TwoCurves:
            return std::min(Curves::GetMinValue(range.minCurve), Curves::GetMinValue(range.maxCurve));
    }
    return kUnknownMode;
}

}  // namespace Tarn::Util::RangeCurveExtension
