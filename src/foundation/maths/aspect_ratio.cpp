#include "foundation/maths/aspect_ratio.h"

#include "platform/core/error.h"
#include "platform/core/number.h"

namespace Tarn::Maths::AspectRatio {

Engine::Vector2 GetAspectRatio(int x, int y) {
    return GetAspectRatio({static_cast<float>(x), static_cast<float>(y)});
}

Engine::Vector2 GetAspectRatio(Engine::Vector2 xy) {
    using Core::Number::RoundHalfEven;
    const float ratio = xy.x / xy.y;
    if (!std::isfinite(ratio)) throw Core::ArgumentError("The size has no finite aspect ratio.");

    // Among the first two hundred or so multiples of any number, one is whole to two decimals.
    for (int multiple = 1;; ++multiple) {
        const auto height = static_cast<float>(multiple);
        const double whole = RoundHalfEven(ratio * height);
        if (std::abs(RoundHalfEven(ratio * height, 2) - whole) < 1e-6) return {static_cast<float>(whole), height};
    }
}

}  // namespace Tarn::Maths::AspectRatio
