#include "platform/scene/maths/hsv.h"

#include <algorithm>

#include "platform/scene/maths/scalar.h"

namespace Engine {
namespace {

// The hue circle in sixths, and where the primaries stand on it.
constexpr float kSectors = 6;
constexpr float kRed = 0;
constexpr float kGreen = 2;
constexpr float kBlue = 4;

}  // namespace

Hsv Hsv::From(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float chroma = high - low;
    if (chroma == 0 || high == 0) return {0, 0, high};

    float sector = kBlue + (color.r - color.g) / chroma;
    if (high == color.g) sector = kGreen + (color.b - color.r) / chroma;
    if (high == color.r) sector = kRed + (color.g - color.b) / chroma;
    return {Wrap(sector / kSectors, 1), chroma / high, high};
}

Color Hsv::ToColor() const {
    // A channel is full within one sector of its primary, and fades out over the next.
    auto channel = [this](float primary) {
        const float ahead = Wrap(h * kSectors - primary, kSectors);
        return v - v * s * ClampUnit(std::min(ahead, kSectors - ahead) - 1);
    };
    return {channel(kRed), channel(kGreen), channel(kBlue)};
}

}  // namespace Engine
