#include "foundation/util/color_extension.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/scene/maths/hsv.h"
#include "platform/scene/maths/scalar.h"

namespace Tarn::Util::ColorExtension {
namespace {

using Engine::ClampUnit;
using Engine::Hsv;

constexpr std::uint32_t kChannelMax = 255;
constexpr std::size_t kRgbDigits = 6;

/// Unsigned, so that a negative channel wraps round.
std::uint32_t ToInteger(float channel) {
    return static_cast<std::uint32_t>(Core::Number::Saturate(channel * kChannelMax));
}

Color WithHsvPart(Color color, float Hsv::*part, float value) {
    Hsv hsv = Hsv::From(color);
    hsv.*part = value;
    return hsv.ToColor();
}

}  // namespace

Color SetR(Color color, float a) {
    return {ClampUnit(a), color.g, color.b, color.a};
}

Color SetG(Color color, float g) {
    return {color.r, ClampUnit(g), color.b, color.a};
}

Color SetB(Color color, float b) {
    return {color.r, color.g, ClampUnit(b), color.a};
}

Color SetA(Color color, float a) {
    return color.WithAlpha(ClampUnit(a));
}

float GetH(Color color) {
    return Hsv::From(color).h;
}

float GetS(Color color) {
    return Hsv::From(color).s;
}

float GetV(Color color) {
    return Hsv::From(color).v;
}

Color SetH(Color color, float h) {
    return WithHsvPart(color, &Hsv::h, h);
}

Color SetS(Color color, float s) {
    return WithHsvPart(color, &Hsv::s, s);
}

Color SetV(Color color, float v) {
    return WithHsvPart(color, &Hsv::v, v);
}

Color SetHsv(Color /*color*/, float h, float s, float v) {
    return Hsv{h, s, v}.ToColor();
}

int GetRgbValue(Color color) {
    return static_cast<int>((ToInteger(color.r) * kChannelMax + ToInteger(color.g)) * kChannelMax + ToInteger(color.b));
}

std::string GetHtmlRgb(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", ToInteger(color.r), ToInteger(color.g), ToInteger(color.b));
}

std::string GetHtmlRgba(Color color) {
    return fmt::format("{}{:02x}", GetHtmlRgb(color), ToInteger(color.a));
}

Color SetHtml(Color color, std::string_view html) {
    const std::string digits = Core::Text::Replace(html, "#", "").substr(0, kRgbDigits);
    const std::optional<Color> parsed = digits.size() == kRgbDigits ? Color::FromHex("#" + digits) : std::nullopt;
    if (!parsed) throw Core::FormatError(fmt::format("\"{}\" does not start with six hexadecimal digits.", html));
    return parsed->WithAlpha(color.a);
}

}  // namespace Tarn::Util::ColorExtension
