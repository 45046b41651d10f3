#pragma once

#include "platform/scene/maths/shapes.h"

/// Grows and shrinks rectangles. Nothing is clamped, so a result may have a negative size.
namespace Tarn::Util::RectExtension {

using Engine::Rect;

/// Moves the corner out by the other's position, and adds the other's size.
constexpr Rect Expand(Rect rect, Rect expandRect) {
    return {rect.x - expandRect.x, rect.y - expandRect.y, rect.width + expandRect.width,
            rect.height + expandRect.height};
}

/// Moves every side out by `expandSize`.
constexpr Rect Expand(Rect rect, float expandSize) {
    return Expand(rect, {expandSize, expandSize, 2 * expandSize, 2 * expandSize});
}

/// The opposites of Expand.
constexpr Rect Reduce(Rect rect, Rect reduceRect) {
    return Expand(rect, {-reduceRect.x, -reduceRect.y, -reduceRect.width, -reduceRect.height});
}

constexpr Rect Reduce(Rect rect, float reduceSize) {
    return Expand(rect, -reduceSize);
}

}  // namespace Tarn::Util::RectExtension
