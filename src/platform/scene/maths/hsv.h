#pragma once

#include "platform/scene/maths/color.h"

namespace Engine {

/// A colour by hue, saturation and value, each from 0 to 1. The hue is a fraction of the full turn, with red at 0.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;

    /// Alpha is dropped. A grey has the hue 0.
    static Hsv From(Color color);

    /// Opaque. The hue wraps round, and nothing is clamped.
    Color ToColor() const;
};

}  // namespace Engine
