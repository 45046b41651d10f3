#pragma once

#include <optional>
#include <vector>

#include "platform/core/object.h"

namespace Engine {

/// A point that a Curve passes through. In asset files: `[time, value]` or `[time, value, slopeIn, slopeOut]`.
struct CurveKey {
    float time = 0;
    float value = 0;

    /// Value per unit of time on arriving and on leaving. An absent slope points straight at the neighbouring key.
    std::optional<float> slopeIn;
    std::optional<float> slopeOut;

    bool operator==(const CurveKey&) const = default;

    static void Describe(Core::TypeBuilder<CurveKey>& type);
};

/// A function of time given by keys, with a cubic between each two. In asset files it is the list of its keys.
class Curve {
public:
    Curve() = default;

    /// The keys may come in any order.
    explicit Curve(std::vector<CurveKey> keys);

    /// A straight line between two points.
    static Curve Line(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return keys_; }
    void SetKeys(std::vector<CurveKey> keys);

    /// Outside the keys it holds the value of the nearest; without keys it is 0.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

    static void Describe(Core::TypeBuilder<Curve>& type);

private:
    std::vector<CurveKey> keys_;
};

}  // namespace Engine
