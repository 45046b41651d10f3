/*
 * Builds the corner hulls of forms and measures how two placed shapes lie to each other.
 * MeasureGap solves an upright capsule against an upright shape directly, by splitting the problem
 * into ground plane and height, and leaves other pairs to Bullet. Both ways measure the hulls
 * first and count the rounding as a skin around them. FirstMeeting is the coarser test, for moving
 * boxes.
 */
#include "platform/physics/shape.h"

#include <limits>

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/bullet_impl.h"

namespace Engine::Physics {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The bottom ring comes first, then the top one in the same order. MeasureUpright relies on this:
// the first half of the corners is the ring, and the last corner's y is half the height.
Form Extrude(Form::Kind kind, std::span<const Vector2> ring, float height) {
    Form form{kind};
    form.corners.reserve(ring.size() * 2);
    for (float y : {-height / 2, height / 2}) {
        for (Vector2 corner : ring) form.corners.emplace_back(corner.x, y, corner.y);
    }
    return form;
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.z};
}

/// The same as Gap, in the ground plane.
struct FlatGap {
    float distance = 0;
    Vector2 normal;
};

FlatGap MeasureFromPoint(Vector2 offset) {
    const float distance = offset.Length();
    // Any direction will do where the points coincide, but it must have length one.
    return {distance, distance > kTinyLength ? offset / distance : Vector2(1, 0)};
}

// Visits each edge, starting with the one from the last corner to the first, and keeps the
// nearest. In a square with half sides of 1, the point (3, 0) gives distance 2 and normal (1, 0);
// the point (0.5, 0) gives -0.5 and the same normal.
FlatGap MeasureFromRing(Vector2 point, std::span<const Vector3> ring) {
    if (ring.size() == 1) return MeasureFromPoint(point - Flat(ring[0]));

    bool inside = true;
    float least = kInfinity;
    Vector2 nearestOffset;
    Vector2 nearestOutward;
    Vector2 from = Flat(ring.back());
    for (Vector3 corner : ring) {
        const Vector2 edge = Flat(corner) - from;
        // Points outward only because the ring runs clockwise as seen from above.
        const Vector2 outward(-edge.y, edge.x);
        const Vector2 toPoint = point - from;
        const float along = Dot(toPoint, edge);
        // An edge of no length has along = 0 and takes the first branch, so nothing is divided by
        // zero.
        const Vector2 offset = along <= 0 ? toPoint : toPoint - edge * std::min(along / edge.SquaredLength(), 1.0F);
        inside = inside && Dot(toPoint, outward) < 0;
        if (offset.SquaredLength() < least) {
            least = offset.SquaredLength();
            nearestOffset = offset;
            nearestOutward = outward;
        }
        from = Flat(corner);
    }
    const float distance = std::sqrt(least);
    // Inside, the offset points the wrong way, and on the edge it is too short to give a
    // direction, so the edge's own normal is used.
    if (inside || distance <= kTinyLength) return {-distance, nearestOutward.Normalized()};
    return {distance, nearestOffset / distance};
}

bool IsUprightCapsule(const Shape& shape) {
    return shape.upright && shape.corners.size() == 2;
}

/// Both are upright, so the gap splits into one in the ground plane and one in height.
Gap MeasureUpright(const Shape& capsule, const Shape& column) {
    const Vector3 offset = capsule.center - column.center;
    const float columnTop = column.corners.back().y;
    // Height between the capsule's axis and the column, below zero while they overlap. With half
    // heights of 0.5 and 1 and centres 2 apart it is 0.5, so a capsule with rounding 0.5 just
    // stands on a box.
    const float rise = std::abs(offset.y) - capsule.corners.back().y - columnTop;
    const float up = offset.y >= 0 ? 1 : -1;
    const FlatGap flat = MeasureFromRing(Flat(offset), column.corners.first(column.corners.size() / 2));
    const Vector3 sideways(flat.normal.x, 0, flat.normal.y);

    Gap gap;
    Vector3 nearest(offset.x, up * columnTop, offset.z);
    // Apart both ways, the nearest point is on the rim: 3 sideways and 4 up make 5. Otherwise the
    // larger value wins, which in an overlap is the shorter way out: -0.1 in height beats -0.3
    // sideways.
    if (flat.distance > 0 && rise > 0) {
        gap.distance = std::sqrt(flat.distance * flat.distance + rise * rise);
        gap.normal = (sideways * flat.distance + Vector3(0, up * rise, 0)) / std::max(gap.distance, kTinyLength);
        nearest -= sideways * flat.distance;
    } else if (rise > flat.distance) {
        gap.distance = rise;
        gap.normal = {0, up, 0};
    } else {
        gap.distance = flat.distance;
        gap.normal = sideways;
        // With a negative distance this moves the point outward, onto the edge.
        nearest -= sideways * flat.distance;
        nearest.y = Clamp(offset.y, -columnTop, columnTop);
    }
    gap.distance -= capsule.rounding + column.rounding;
    gap.point = column.center + nearest + gap.normal * column.rounding;
    return gap;
}

/// Shows a Shape to Bullet without copying it.
class ShapeView final : public btConvexInternalShape {
public:
    // Keeps only a span, so the corners must outlive the view, and there must be at least one.
    explicit ShapeView(const Shape& shape) : corners_(shape.corners) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // Bullet treats the margin as a skin around the hull, which is what rounding means.
        m_collisionMargin = shape.rounding;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const Vector3 toward = FromBullet(direction);
        return ToBullet(*std::max_element(corners_.begin(), corners_.end(),
                                          [&](Vector3 a, Vector3 b) { return Dot(a, toward) < Dot(b, toward); }));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "ShapeView"; }

private:
    std::span<const Vector3> corners_;
};

Gap MeasureAnyhow(const Shape& first, const Shape& second) {
    const ShapeView a(first);
    const ShapeView b(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    // The second shape is put at the origin, which keeps the numbers small and precise far out in
    // the world. Its centre is added again to the result.
    input.m_transformA = ToBullet(first.center - second.center, {});
    input.m_transformB.setIdentity();
    btPointCollector result;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, result, nullptr);

    // It finds no direction only where the two hulls just touch.
    if (!result.m_hasResult) {
        return {-first.rounding - second.rounding, (first.center - second.center).Normalized(), first.center};
    }
    return {result.m_distance, FromBullet(result.m_normalOnBInWorld),
            second.center + FromBullet(result.m_pointInWorld)};
}

}  // namespace

std::optional<float> Extent::FirstMeeting(Vector3 motion, const Extent& other) const {
    float enter = 0;
    float leave = 1;
    for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        // From low to high is the stretch of travel in which the two overlap on this axis. A box
        // from 0 to 1 moving by 4 toward one from 3 to 4 has low 2 and high 4, and meets it at
        // 0.5.
        const float low = other.min.*axis - max.*axis;
        const float high = other.max.*axis - min.*axis;
        const float travel = motion.*axis;
        if (travel == 0) {
            if (low > 0 || high < 0) return std::nullopt;
        } else {
            enter = std::max(enter, (travel > 0 ? low : high) / travel);
            leave = std::min(leave, (travel > 0 ? high : low) / travel);
        }
    }
    // The boxes meet only while all axes overlap at once. Those that overlap from the start give
    // 0.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Form Form::Capsule(float radius, float height) {
    const Vector2 axis[1];
    // The height includes the round ends: height 2 and radius 0.5 leave an axis of length 1. If
    // too little height is left, the result is a sphere.
    Form form = Extrude(Kind::Capsule, axis, std::max(height - 2 * radius, 0.0F));
    form.rounding = radius;
    return form;
}

Form Form::Box(Vector3 size) {
    const Vector2 half = Flat(size) / 2;
    const Vector2 ring[] = {half, {half.x, -half.y}, -half, {-half.x, half.y}};
    return Extrude(Kind::Box, ring, size.y);
}

Form Form::Prism(int sides, Vector3 size) {
    std::vector<Vector2> ring;
    ring.reserve(sides);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        // Sine for x and cosine for z make the ring clockwise. The corners lie on the ellipse
        // within size, so four sides give a diamond.
        ring.push_back(Vector2(std::sin(angle), std::cos(angle)) * Flat(size) / 2);
    }
    return Extrude(Kind::Prism, ring, size.y);
}

Extent Shape::OwnExtent() const {
    Extent extent{corners[0], corners[0]};
    for (Vector3 corner : corners) extent = extent.Joined({corner, corner});
    return extent.Grown(rounding);
}

Gap MeasureGap(const Shape& first, const Shape& second) {
    if (IsUprightCapsule(first) && second.upright) return MeasureUpright(first, second);
    if (IsUprightCapsule(second) && first.upright) {
        const Gap gap = MeasureUpright(second, first);
        // The point was on the first shape; going the gap's distance along the unturned normal
        // brings it to the second.
        return {gap.distance, -gap.normal, gap.point + gap.normal * gap.distance};
    }
    return MeasureAnyhow(first, second);
}

}  // namespace Engine::Physics
