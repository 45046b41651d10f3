/*
 * Answers ray and capsule queries. Space narrows the world to proxies around the query's box,
 * triggers and other layers are left out, and MeasureGap decides on the rest. Without a Space
 * service the world counts as empty.
 */
#include "platform/physics/physics.h"

#include "platform/physics/space.h"
#include "platform/scene/loop.h"

namespace Engine::Physics {
namespace {

// Also cuts an infinite maxDistance, which would turn a zero part of the direction into NaN.
constexpr float kLongestRay = 1e6F;
constexpr int kMostAdvances = 32;

/// The last look at a surface is taken from this far, since its direction is ill defined from right on it.
constexpr float kStandOff = 1e-3F;

constexpr Vector3 kTipCorners[2];

std::span<Proxy* const> Around(const Extent& extent) {
    Space* space = Loop::FindService<Space>();
    return space ? space->Around(extent) : std::span<Proxy* const>();
}

bool IsSolidOn(const Proxy& proxy, LayerSet layers) {
    return !proxy.trigger && layers.Has(proxy.collider->Owner().Layer());
}

/// Advances to the plane that touches the shape at its nearest point, which never overshoots a convex shape.
std::optional<RayHit> Meet(const Ray& ray, float maxDistance, const Proxy& proxy) {
    float distance = 0;
    for (int i = 0; i < kMostAdvances; ++i) {
        const Gap gap = MeasureGap({ray.At(distance), kTipCorners, 0, true}, proxy.shape);
        const float approach = -Dot(ray.direction, gap.normal);
        // The ray runs along or away from the touching plane, so it cannot hit, or it started
        // inside.
        if (approach <= 0 || (i == 0 && gap.distance < 0)) return std::nullopt;
        const float ahead = gap.distance / approach;
        if (distance + ahead > maxDistance) return std::nullopt;
        if (gap.distance < 2 * kStandOff) {
            return RayHit{proxy.party.collider, ray.At(distance + ahead), gap.normal, distance + ahead};
        }
        // Stops just short of the plane. With a gap of 1 and an approach of 0.5 it advances 1.998;
        // if the surface is flat, the next gap is 0.001 and the hit is reported at 2.
        distance += (gap.distance - kStandOff) / approach;
    }
    // A ray that has not come close after the last advance counts as a miss.
    return std::nullopt;
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerSet layers) {
    const float length = std::min(maxDistance, kLongestRay);
    const Extent start{ray.origin, ray.origin};
    const Vector3 span = ray.direction * length;
    std::optional<RayHit> nearest;
    for (const Proxy* proxy : Around(start.Joined(start.Moved(span)))) {
        if (!IsSolidOn(*proxy, layers) || !start.FirstMeeting(span, proxy->extent)) continue;
        // The nearest hit so far caps the search, so a later hit is never farther.
        if (auto hit = Meet(ray, nearest ? nearest->distance : length, *proxy)) nearest = hit;
    }
    return nearest;
}

bool TouchesCapsule(Vector3 from, Vector3 to, float radius, LayerSet layers) {
    // Makes `half` point upward whichever end comes first: from (0, 2, 0) to (0, 0, 0) it is (0,
    // 1, 0).
    const Vector3 half = (from.y <= to.y ? to - from : from - to) / 2;
    const Vector3 corners[] = {-half, half};
    const Shape capsule{(from + to) / 2, corners, radius, half.x == 0 && half.z == 0};
    for (const Proxy* proxy : Around(capsule.OwnExtent().Moved(capsule.center))) {
        // Merely touching, at distance 0, counts.
        if (IsSolidOn(*proxy, layers) && MeasureGap(capsule, proxy->shape).distance <= 0) return true;
    }
    return false;
}

}  // namespace Engine::Physics
