#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/extent_tree.h"

namespace Engine::Physics {

class Dynamics;

/// The 3D world, a service of the loop: it knows where every active collider is, and runs the fixed step.
class Space {
public:
    Space();
    ~Space();

    std::unique_ptr<Proxy> Add(Collider& collider);
    void Remove(Proxy& proxy);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Notes that a proxy is out of date. Flush brings all such in line with their colliders.
    void Queue(Proxy& proxy);
    void Flush();

    /// At least all that meet `extent`, which is where a traveller is or wants to go. Valid until the next call.
    std::span<Proxy* const> Neighbours(Proxy& traveller, const Extent& extent);

    /// The same for any place, after a Flush of its own.
    std::span<Proxy* const> Around(const Extent& extent);

private:
    void Step();
    void FindOverlaps(Proxy& traveller);
    void Update(Proxy& proxy);
    void SetUp(Proxy& proxy, Vector3 scale);
    void SetTravels(Proxy& proxy, bool travels);
    void SetReach(Proxy& proxy, const Extent& reach);
    void DisturbNeighbours(const Extent& extent);

    ExtentTree tree_;
    Touches touches_;
    std::unique_ptr<Dynamics> dynamics_;  ///< Only while there are bodies.
    std::vector<Proxy*> travellers_;
    std::vector<Proxy*> queue_;  ///< Null where one has been removed.
    std::vector<Proxy*> found_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace Engine::Physics
