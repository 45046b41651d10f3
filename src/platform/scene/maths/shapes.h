#pragma once

#include "platform/scene/maths/matrix.h"

namespace Engine {

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The lower and left edges are inside, the others are not.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;

    static void Describe(Core::TypeBuilder<Rect>& type);
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Min() const { return center - size / 2; }
    constexpr Vector3 Max() const { return center + size / 2; }

    /// Grows to the smallest box that also holds the argument.
    void Enclose(Vector3 point);
    void Enclose(const Bounds& other);

    /// The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
    constexpr bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of unit length.

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
