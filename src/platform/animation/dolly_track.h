#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace Engine {

/// Puts the VirtualCamera of its object on a smooth path, in place of following.
class DollyTrack : public Component {
public:
    /// What the path runs through, in the space of the object.
    const std::vector<Vector3>& Points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);

    /// The share of the path's length that lies behind the camera, so an even change gives an even speed.
    float PathPosition() const { return pathPosition_; }
    void SetPathPosition(float position) { pathPosition_ = position; }

    /// The place in the world at PathPosition, which counts as 0 to 1; the object's own without points.
    Vector3 Place() const;

    static void Describe(Core::TypeBuilder<DollyTrack>& type);

private:
    Vector3 PointAt(float sample) const;

    std::vector<Vector3> points_;
    std::vector<float> distances_;  ///< From the start to each sample of the path.
    float pathPosition_ = 0;
};

}  // namespace Engine
