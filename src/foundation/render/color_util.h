#pragma once

#include <string>

#include "platform/scene/maths/color.h"

/// Mixes and compares colours.
namespace Tarn::Render::ColorUtil {

using Engine::Color;

/// Moves each channel toward its target by at most `delta`.
Color MoveTowards(Color from, Color to, float delta);

/// These two work on hue, saturation and value, and give an opaque colour. The hue is a plain number, so from 0.9 to
/// 0.1 leads through 0.5. LerpHsv clamps `delta` to [0, 1].
Color LerpHsv(Color from, Color to, float delta);
Color MoveTowardsHsv(Color from, Color to, float delta);

Color MiddleColor(Color color1, Color color2);

/// One minus each channel; alpha only with `inserveAlpha`.
Color ComplementaryColour(Color color, bool inserveAlpha = false);

/// The mean of red, green and blue.
float GrayLevel(Color color);

/// Keeps each channel between those of the two limits, whichever is the greater.
Color Clamp(Color value, Color from, Color to);

/// As ColorExtension::GetHtmlRgba.
std::string ColorToHtml(Color color);

}  // namespace Tarn::Render::ColorUtil
