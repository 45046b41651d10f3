#pragma once

#include "platform/render/range_value.h"

/// The extremes among the values of a curve's keys. What it does between them does not count.
namespace Tarn::Util::AnimationCurveExtension {

/// Without keys, the lowest and the greatest float respectively.
float GetMaxValue(const Engine::Curve& curve);
float GetMinValue(const Engine::Curve& curve);

}  // namespace Tarn::Util::AnimationCurveExtension

/// The extremes of a particle setting, without its `curveScale`; -1 for a mode that is not one of the four.
namespace Tarn::Util::RangeCurveExtension {

float GetMaxValue(const Engine::RangeValue& range);
float GetMinValue(const Engine::RangeValue& range);

}  // namespace Tarn::Util::RangeCurveExtension
