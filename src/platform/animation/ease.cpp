/*
 * Bends a share of time from 0 to 1 into a share of the way. Eased picks a curve by name, and
 * builds the Out and InOut forms by passing an In shape to one of two helpers. These rely on the
 * shape reaching 1 at t = 1, and a new shape must do so too.
 */
#include "platform/animation/ease.h"

#include <cmath>

#include "platform/core/reflection.h"
#include "platform/scene/maths/scalar.h"

namespace Engine {
namespace {

// Each family is written once, as its "In" form; the other two forms are reflections of it.
using Shape = float (*)(float);

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

float Quint(float t) {
    return Quart(t) * t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Doubles with every tenth of t. It ends at exactly 1 but starts at 2^-10, about 0.001, rather
// than at 0.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// A quarter of a circle. Beyond 1 the root would be of a negative number and give NaN, so t must
// stay in range.
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

/// Overshoots by a tenth.
float Back(float t) {
    // The pull takes the curve below zero until t = kPull / (kPull + 1), about 0.63, with the
    // lowest point near t = 0.42.
    constexpr float kPull = 1.70158F;
    return t * t * ((kPull + 1) * t - kPull);
}

/// Overshoots by a fifth, which is a tenth again once InOut has halved it.
float DeepBack(float t) {
    constexpr float kPull = 2.5949094F;
    return t * t * ((kPull + 1) * t - kPull);
}

// Four arcs that touch zero where they meet, with peaks of 1/64, 1/16, 1/4 and 1 as t rises.
// `fall` runs backwards from the end, and the arcs take up 0.25, 0.5, 1 and 1 of it, the last
// being half an arc; together that is kPace.
float Bounce(float t) {
    constexpr float kPace = 2.75F;
    const float fall = (1 - t) * kPace;
    if (fall < 1) return 1 - Quad(fall);
    if (fall < 2) return Quad(0.5F) - Quad(fall - 1.5F);
    if (fall < 2.5F) return Quad(0.25F) - Quad(fall - 2.25F);
    return Quad(0.125F) - Quad(fall - 2.625F);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    constexpr float kAtRest = 1e-6F;
    // The formula alone would give about -0.0005 at the start, so the ends are pinned to exact
    // values.
    if (std::abs(t) < kAtRest) return 0;
    if (std::abs(t - 1) < kAtRest) return 1;
    // Expo is the growing envelope of the swing. Counting the cosine from t = 1 puts a crest
    // there, so the curve arrives at full height.
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

}  // namespace

// Does not clamp t. A value without a case of its own falls through to the linear result, so a new
// enumerator needs a case here as well as an entry in Describe.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        // InOut halves the overshoot of its shape, hence the deeper one here.
        case Ease::InOutBack: return InOut(DeepBack, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(Elastic, t);
    }
    return t;
}

void Describe(Core::TypeBuilder<Ease>& type) {
    using enum Ease;
    type.Name("Engine.Ease");
    type.Enumerators({{"Linear", Linear}});
    type.Enumerators({{"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad}});
    type.Enumerators({{"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic}});
    type.Enumerators({{"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart}});
    type.Enumerators({{"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint}});
    type.Enumerators({{"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine}});
    type.Enumerators({{"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo}});
    type.Enumerators({{"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc}});
    type.Enumerators({{"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack}});
    type.Enumerators({{"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce}});
    type.Enumerators({{"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic}});
}
REGISTER_TYPE(Ease);

}  // namespace Engine
