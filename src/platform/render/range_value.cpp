/*
 * Turns a setting into one number: the mode picks which constants or curves count, and the caller
 * supplies the point in time and the chance. The short forms in files go through the constructors,
 * so they end up in the Constant or TwoConstants mode.
 */
#include "platform/render/range_value.h"

#include "platform/core/reflection.h"
#include "platform/scene/maths/scalar.h"

namespace Engine {

void Describe(Core::TypeBuilder<RangeMode>& type) {
    type.Name("Engine.RangeMode");
    type.Enumerators({{"Constant", RangeMode::Constant},
                      {"Curve", RangeMode::Curve},
                      {"TwoCurves", RangeMode::TwoCurves},
                      {"TwoConstants", RangeMode::TwoConstants}});
}

float RangeValue::Evaluate(float time, float chance) const {
    switch (mode) {
        case RangeMode::Curve: return maxCurve.Evaluate(time) * curveScale;
        // Both curves are read at the same time, then blended, then scaled: values 2 and 4 with a
        // chance of 0.25 and a scale of 3 give 2.5 * 3 = 7.5.
        case RangeMode::TwoCurves: return Lerp(minCurve.Evaluate(time), maxCurve.Evaluate(time), chance) * curveScale;
        case RangeMode::TwoConstants: return Lerp(min, max, chance);
        default: return max;
    }
}

void RangeValue::Describe(Core::TypeBuilder<RangeValue>& type) {
    type.Name("Engine.RangeValue").ValueType();
    type.Field("mode", &RangeValue::mode).Field("min", &RangeValue::min).Field("max", &RangeValue::max);
    type.Field("minCurve", &RangeValue::minCurve).Field("maxCurve", &RangeValue::maxCurve);
    type.Field("curveScale", &RangeValue::curveScale);
    type.ConvertsFrom<float>([](float constant) { return RangeValue(constant); });
    type.ConvertsFrom<std::vector<float>>([](const std::vector<float>& ends) {
        // Checked first, as both ends are read by index below.
        if (ends.size() != 2) throw Core::FormatError("A range is written as [min, max]");
        return RangeValue(ends[0], ends[1]);
    });
}

}  // namespace Engine
