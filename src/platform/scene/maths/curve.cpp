/*
 * Keeps a list of keys sorted by time and evaluates a cubic between the two that surround a given
 * time. The constructor, the property and the asset conversion all store keys through SetKeys,
 * whose sorting Evaluate relies on.
 */
#include "platform/scene/maths/curve.h"

#include <algorithm>

#include "platform/core/reflection.h"

namespace Engine {

void CurveKey::Describe(Core::TypeBuilder<CurveKey>& type) {
    type.Name("Engine.CurveKey").ValueType();
    type.Field("time", &CurveKey::time).Field("value", &CurveKey::value);
    type.Field("slopeIn", &CurveKey::slopeIn).Field("slopeOut", &CurveKey::slopeOut);
}
REGISTER_TYPE(CurveKey);

Curve::Curve(std::vector<CurveKey> keys) {
    SetKeys(std::move(keys));
}

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

void Curve::SetKeys(std::vector<CurveKey> keys) {
    keys_ = std::move(keys);
    // Stable, so keys that share a time keep the order they were given in. Such a pair makes a
    // jump: Evaluate at that very time starts from the last of them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Strictly later, so previous.time <= time < next.time and the span below cannot be zero, even
    // with duplicate times. A NaN time finds no key and gives the last value.
    const auto next = std::find_if(keys_.begin(), keys_.end(), [time](const CurveKey& key) { return key.time > time; });
    if (next == keys_.begin()) return next->value;
    const CurveKey& previous = next[-1];
    if (next == keys_.end()) return previous.value;

    // The straight line between the keys, bent by how far each slope departs from it.
    const float span = next->time - previous.time;
    const float rise = next->value - previous.value;
    const float t = (time - previous.time) / span;
    const float leaving = previous.slopeOut ? *previous.slopeOut * span - rise : 0;
    const float arriving = next->slopeIn ? *next->slopeIn * span - rise : 0;
    // The bend vanishes at t = 0 and t = 1, so the curve meets both keys. From (0, 0) to (2, 4)
    // with both slopes 0, leaving and arriving are -4; at time 0.5, t is 0.25 and the result is 1
    // + 0.1875 * (-3 + 1) = 0.625.
    return previous.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void Curve::Describe(Core::TypeBuilder<Curve>& type) {
    type.Name("Engine.Curve");
    type.Property("keys", &Curve::Keys, &Curve::SetKeys);
    type.ConvertsFrom<std::vector<CurveKey>>([](std::vector<CurveKey> keys) { return Curve(std::move(keys)); });
}
REGISTER_TYPE(Curve);

}  // namespace Engine
