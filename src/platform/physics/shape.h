#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/maths/vector.h"

namespace Engine::Physics {

/// An axis-aligned box by its corners, which is the quick form for overlap tests.
struct Extent {
    Vector3 min;
    Vector3 max;

    bool Meets(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    bool Contains(const Extent& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z && max.x >= other.max.x &&
               max.y >= other.max.y && max.z >= other.max.z;
    }
    Extent Grown(float margin) const { return {min - Vector3::One() * margin, max + Vector3::One() * margin}; }
    Extent Moved(Vector3 offset) const { return {min + offset, max + offset}; }
    Extent Joined(const Extent& other) const { return {Min(min, other.min), Max(max, other.max)}; }

    /// The share of `motion`, from 0 to 1, after which it first meets `other`; none when it never does.
    std::optional<float> FirstMeeting(Vector3 motion, const Extent& other) const;
};

/// A collider's shape around its centre, scaled but not yet turned: the hull of `corners`, thickened by `rounding`.
///
/// But for a Hull, the corners are a bottom ring and then the same ring at the top, clockwise as seen from above.
/// A capsule's ring is a single point, and a sphere is a capsule whose two points coincide.
struct Form {
    enum class Kind { Capsule, Box, Prism, Hull };

    static Form Capsule(float radius, float height);
    static Form Box(Vector3 size);
    static Form Prism(int sides, Vector3 size);

    bool IsSphere() const { return kind == Kind::Capsule && corners[0] == corners[1]; }

    Kind kind = Kind::Hull;
    std::vector<Vector3> corners;
    float rounding = 0;
};

/// A form placed in the world. It does not own its corners.
struct Shape {
    Vector3 center;
    std::span<const Vector3> corners;  ///< From the centre, along the world's axes.
    float rounding = 0;
    bool upright = false;  ///< The corners are two level rings, as Form describes them.

    /// Its extent when the centre is at the origin.
    Extent OwnExtent() const;
};

/// How one shape lies against another.
struct Gap {
    float distance = 0;  ///< Between the surfaces; below zero, the depth of the overlap.
    Vector3 normal;      ///< The direction in which the first gets away from the second most quickly.
    Vector3 point;       ///< On the second.
};

Gap MeasureGap(const Shape& first, const Shape& second);

}  // namespace Engine::Physics
