#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/object.h"

namespace Engine {

/// Channels from 0 to 1, not premultiplied; clear by default. In asset files: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 235 / 255.0F, 4 / 255.0F}; }
    static constexpr Color Gray() { return {0.5F, 0.5F, 0.5F}; }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// All four channels take part.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    static void Describe(Core::TypeBuilder<Color>& type);
};

/// A colour of four bytes, as pixels and vertices store it.
struct ByteColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps and rounds each channel.
    static ByteColor From(Color color);
    constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    constexpr bool operator==(const ByteColor&) const = default;

    static void Describe(Core::TypeBuilder<ByteColor>& type);
};

}  // namespace Engine
