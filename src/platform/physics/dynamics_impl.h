#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/proxy.h"
#include "platform/physics/rigid_body.h"

namespace Engine::Physics {

/// Bullet's own shape for a form.
std::unique_ptr<btConvexShape> MakeBulletShape(const Form& form);

/// Wakes the bodies at or near an object of the world.
void WakeAround(btCollisionWorld& world, const btCollisionObject& object);

/// An active RigidBody inside the Bullet world. The component holds the state; this carries it across each step.
class SimulatedBody {
public:
    SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world);
    ~SimulatedBody();
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    bool StandsFor(const RigidBody& body) const { return &owner_ == &body; }

    void Attach(Proxy& proxy);
    void Detach(Proxy& proxy);

    /// Notices when one of its colliders has moved relative to it.
    void Follow(const Proxy& proxy);

    /// The solid collider behind a child index of its Bullet shape.
    const Proxy& Solid(int index) const { return *solids_.at(index).proxy; }

    void BeginStep(float seconds);
    void EndStep();

    /// Takes back the part of the last step that lies after `fraction`, until EndShowing.
    void ShowBetweenSteps(float fraction);
    void EndShowing();

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Pose&) const = default;
    };
    struct SolidPart {
        const Proxy* proxy;
        Pose pose;  ///< Relative to the body.
        std::unique_ptr<btConvexShape> shape;
    };

    Pose WorldPose() const;
    Pose LocalPose() const;
    Pose RelativePose(const Proxy& proxy) const;
    btTransform MassFrame(const Pose& pose) const;
    void LeaveWorld();
    void Rebuild();
    void BuildShape();
    void BeginKinematicStep(bool displaced);
    void BeginDynamicStep(float seconds, bool displaced);

    RigidBody& owner_;
    btDiscreteDynamicsWorld& world_;
    std::vector<Proxy*> proxies_;
    std::vector<SolidPart> solids_;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> body_;  ///< Null until the next step when it has to be built again.
    Vector3 massCenter_;
    btVector3 inertiaPerMass_{0, 0, 0};

    Pose stepStart_;
    Pose stepEnd_;
    std::optional<Pose> truePose_;  ///< Local; set while it is shown between steps, at `shownPose_`.
    Pose shownPose_;
};

/// The Bullet world: the bodies, and a mirror of the solid scenery and characters for them to run into.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    bool HasBodies() const { return !bodies_.empty(); }

    /// Makes a proxy part of a body. Follow takes any other for scenery.
    void Attach(Proxy& proxy, const RigidBody& body);
    void Follow(Proxy& proxy);
    void Remove(Proxy& proxy);

    void Step(float seconds, Touches& touches);
    void ShowBetweenSteps(float fraction);
    void EndShowing();

private:
    /// Bullet's tree reshapes itself by comparing addresses, which would make runs differ. This one leaves that out.
    class Broadphase final : public btDbvtBroadphase {
        void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    };
    struct Scenery {
        std::unique_ptr<btConvexShape> shape;
        btCollisionObject object;
    };

    void CollectContacts(Touches& touches);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    Broadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unordered_map<const Proxy*, Scenery> scenery_;  ///< Outlives the world, which visits it as it goes.
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<SimulatedBody>> bodies_;
};

}  // namespace Engine::Physics
