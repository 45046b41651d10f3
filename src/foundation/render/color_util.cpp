/*
 * Computes new colours from old ones, channel by channel and without any state. The moving and
 * mixing functions share Step, which never passes its target, and MixHsv, which takes the rule for
 * one channel as a function pointer.
 */
#include "foundation/render/color_util.h"

#include <algorithm>

#include "foundation/util/color_extension.h"
#include "platform/scene/maths/hsv.h"
#include "platform/scene/maths/scalar.h"

namespace Tarn::Render::ColorUtil {
namespace {

using Engine::Hsv;

float Step(float from, float to, float delta) {
    // From 0.2 to 1 by 0.3 gives 0.5, 0.8 and then exactly 1.
    if (std::abs(to - from) <= delta) return to;
    return to >= from ? from + delta : from - delta;
}

Color MixHsv(Color from, Color to, float delta, float (*mix)(float from, float to, float delta)) {
    const Hsv a = Hsv::From(from);
    const Hsv b = Hsv::From(to);
    return Hsv{mix(a.h, b.h, delta), mix(a.s, b.s, delta), mix(a.v, b.v, delta)}.ToColor();
}

}  // namespace

Color MoveTowards(Color from, Color to, float delta) {
    const auto moved = [&](float Color::*channel) { return Step(from.*channel, to.*channel, delta); };
    return {moved(&Color::r), moved(&Color::g), moved(&Color::b), moved(&Color::a)};
}

Color LerpHsv(Color from, Color to, float delta) {
    return MixHsv(from, to, delta, Engine::Lerp<float>);
}

Color MoveTowardsHsv(Color from, Color to, float delta) {
    return MixHsv(from, to, delta, Step);
}

Color MiddleColor(Color color1, Color color2) {
    return (color1 + color2) * 0.5F;
}

Color ComplementaryColour(Color color, bool inserveAlpha) {
    const Color opposite = Color::White() - color;
    // Inverting alpha as well would turn an opaque colour fully transparent, hence the original
    // alpha by default.
    return inserveAlpha ? opposite : opposite.WithAlpha(color.a);
}

float GrayLevel(Color color) {
    return (color.r + color.g + color.b) / 3;
}

Color Clamp(Color value, Color from, Color to) {
    const auto clamped = [&](float Color::*channel) {
        // Sorted for each channel on its own: with limits 0.8 and 0.2, a value of 0.9 becomes 0.8.
        const auto [low, high] = std::minmax(from.*channel, to.*channel);
        return Engine::Clamp(value.*channel, low, high);
    };
    return {clamped(&Color::r), clamped(&Color::g), clamped(&Color::b), clamped(&Color::a)};
}

std::string ColorToHtml(Color color) {
    return Util::ColorExtension::GetHtmlRgba(color);
}

}  // namespace Tarn::Render::ColorUtil
