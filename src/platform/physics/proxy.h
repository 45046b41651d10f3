#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/shape.h"
#include "platform/physics/touch_tracker.h"

namespace Engine::Physics {

class SimulatedBody;
using Touches = TouchTracker<Collider, Contact>;

/// An active collider as the Space knows it. All of it is up to date after Space::Flush.
struct Proxy {
    Extent extent;
    bool trigger = false;
    bool travels = false;  ///< A character, or part of a body.
    Shape shape;
    Touches::Party party;
    Collider* collider = nullptr;
    SimulatedBody* body = nullptr;

    Form form;
    Vector3 scale;
    Quaternion rotation;
    std::vector<Vector3> turnedCorners;
    Extent ownExtent;

    /// Its box in the tree. A traveller's is roomy, so that it seldom changes.
    Extent reach;
    void* leaf = nullptr;

    /// For a traveller: all others whose reach meets its own, by serial.
    std::vector<Proxy*> neighbours;
    bool neighboursStale = true;

    std::optional<std::size_t> queuePlace;
    bool setupStale = true;  ///< More has changed than its placement.
};

}  // namespace Engine::Physics
