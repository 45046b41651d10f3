/*
 * Measures a spline once, when its points are set, and later finds places on it by distance.
 * SetPoints walks the path in small steps and sums their lengths; Place looks up the wanted length
 * in those sums and passes the matching sample number to PointAt. This evens out the speed, since
 * equal steps along a spline's parameter are not equally long.
 */
#include "platform/animation/dolly_track.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t kSamplesPerLeg = 32;

}  // namespace

void DollyTrack::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    // The table starts with the distance 0 and gains 32 entries per leg, so three points give 65.
    distances_.assign(1, 0);
    if (points_.size() < 2) return;
    for (std::size_t i = 0; i < (points_.size() - 1) * kSamplesPerLeg; ++i) {
        const auto sample = static_cast<float>(i);
        distances_.push_back(distances_.back() + Distance(PointAt(sample), PointAt(sample + 1)));
    }
}

Vector3 DollyTrack::Place() const {
    if (points_.size() < 2) return GetTransform().PointToWorld(points_.empty() ? Vector3() : points_.front());
    const float distance = (pathPosition_ > 0 ? std::min(pathPosition_, 1.0F) : 0) * distances_.back();
    // The first and last entries are left out of the search, so next[-1] exists and *next is valid
    // even at the very end of the path.
    const auto next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const float sample = static_cast<float>(next - distances_.begin() - 1) + ShareBetween(next[-1], *next, distance);
    return GetTransform().PointToWorld(PointAt(sample));
}

/// A Catmull-Rom spline: the path passes each point parallel to the line between its neighbours.
Vector3 DollyTrack::PointAt(float sample) const {
    const std::size_t last = points_.size() - 1;
    // The cap keeps the end of the path in the last leg: with three points, sample 64 gives leg 1
    // and t = 1 rather than a leg 2 that does not exist.
    const std::size_t leg = std::min(static_cast<std::size_t>(sample) / kSamplesPerLeg, last - 1);
    const float t = sample / kSamplesPerLeg - static_cast<float>(leg);
    const Vector3 start = points_[leg];
    const Vector3 chord = points_[leg + 1] - start;
    // How far the slope at the start of the leg departs from the straight chord. The ends of the
    // path have no outer neighbour and use the chord itself, so two points give a straight line.
    const Vector3 leaving = leg > 0 ? (points_[leg + 1] - points_[leg - 1]) / 2 - chord : Vector3();
    const Vector3 arriving = leg + 1 < last ? (points_[leg + 2] - start) / 2 - chord : Vector3();
    return start + chord * t + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

void DollyTrack::Describe(Core::TypeBuilder<DollyTrack>& type) {
    type.Name("Engine.DollyTrack").Base<Component>();
    type.Property("points", &DollyTrack::Points, &DollyTrack::SetPoints);
    type.Property("pathPosition", &DollyTrack::PathPosition, &DollyTrack::SetPathPosition);
}
REGISTER_TYPE(DollyTrack);

}  // namespace Engine
