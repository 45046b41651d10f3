#pragma once

#include <optional>

#include "platform/scene/transform.h"

namespace Engine {

/// Keeps track of where its object is headed and how far that is. Moving the object is up to the caller.
class NavAgent : public Component {
public:
    /// In a straight line, in world units; 0 without a destination.
    float DistanceLeft() const;

    static void Describe(Core::TypeBuilder<NavAgent>& type);

    std::optional<Vector3> destination;  ///< In the world.
    float arrivalRadius = 0;             ///< How near to the destination is near enough.
};

}  // namespace Engine
