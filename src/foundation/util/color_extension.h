#pragma once

#include <string>
#include <string_view>

#include "platform/scene/maths/color.h"

/// Reads and changes colours. A setter returns a new colour and leaves its argument alone.
namespace Tarn::Util::ColorExtension {

using Engine::Color;

/// The new channel is clamped to [0, 1].
[[nodiscard]] Color SetR(Color color, float a);
[[nodiscard]] Color SetG(Color color, float g);
[[nodiscard]] Color SetB(Color color, float b);
[[nodiscard]] Color SetA(Color color, float a);

/// See Engine::Hsv.
float GetH(Color color);
float GetS(Color color);
float GetV(Color color);

/// These clamp nothing, and their result is opaque.
[[nodiscard]] Color SetH(Color color, float h);
[[nodiscard]] Color SetS(Color color, float s);
[[nodiscard]] Color SetV(Color color, float v);
[[nodiscard]] Color SetHsv(Color color, float h, float s, float v);

/// Red, green and blue as the digits of a number in base 255 (not 256). Here and in the hexadecimal texts a channel
/// counts as 255 times its value, truncated and not clamped.
int GetRgbValue(Color color);

/// "#rrggbb" and "#rrggbbaa", in lower case.
std::string GetHtmlRgb(Color color);
std::string GetHtmlRgba(Color color);

/// Takes red, green and blue from the first six hexadecimal digits of `html`, where any "#" is skipped, and keeps the
/// alpha. Throws Core::FormatError when they are not there.
[[nodiscard]] Color SetHtml(Color color, std::string_view html);

}  // namespace Tarn::Util::ColorExtension
