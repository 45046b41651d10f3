/*
 * Runs the Bullet world and keeps it in line with the proxies. Follow and Remove hand a proxy that
 * has a body to its SimulatedBody and treat other solid ones as scenery, mirrored as static
 * objects. Step lets the bodies prepare, advances Bullet, lets the bodies take over the result and
 * then passes the contacts to Touches. User pointers on the Bullet objects lead back from a
 * contact to its proxies.
 */
#include "platform/physics/bullet_impl.h"
#include "platform/physics/dynamics_impl.h"

namespace Engine::Physics {
namespace {

/// Bullet wraps a hull in a margin, and its default would show as a gap.
constexpr float kHullMargin = 0.005F;
// How far past an object's box WakeAround reaches, in world units.
constexpr float kWakeDistance = 0.1F;

/// The share of an overlap that one step undoes.
constexpr float kOverlapRecovery = 0.8F;

/// Bullet drops a contact as soon as the two boxes around its shapes part, so bodies rest a little way in.
constexpr float kRestingOverlap = 0.004F;

constexpr int kPooledPairs = 256;

// Bullet reserves these pools up front, by default for far more pairs. When one runs out, it
// allocates from the heap, so these sizes are no limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 2 * kPooledPairs;
    return info;
}

// The static flag decides what the user pointer is cast to: a Proxy for scenery, a SimulatedBody
// otherwise. Follow must therefore store exactly a Proxy pointer. The child index matters only for
// a body, whose shape is a compound.
const Proxy& ProxyOf(const btCollisionObject& object, int childIndex) {
    if (object.isStaticObject()) return *static_cast<const Proxy*>(object.getUserPointer());
    return static_cast<const SimulatedBody*>(object.getUserPointer())->Solid(childIndex);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const Form& form) {
    if (form.IsSphere()) return std::make_unique<btSphereShape>(form.rounding);
    // Bullet counts a capsule's height between the centres of its caps: one 2 high with radius 0.5
    // needs 1 here.
    if (form.kind == Form::Kind::Capsule) return std::make_unique<btCapsuleShape>(form.rounding, 2 * form.corners[1].y);
    // Bullet wants half extents, which are the parts of a corner without their signs.
    if (form.kind == Form::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(Abs(form.corners[0])));
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // Passing false puts off the bounding box, which is then computed once, after the last point.
    // It includes the margin, so that is set earlier.
    for (Vector3 corner : form.corners) hull->addPoint(ToBullet(corner), false);
    hull->recalcLocalAabb();
    return hull;
}

void WakeAround(btCollisionWorld& world, const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            // Without being forced, this leaves static and kinematic objects as they are.
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    // This is the box that the broadphase last stored, so the object must be in the world, and one
    // that has just moved is still looked up at its old place.
    const btBroadphaseProxy& place = *object.getBroadphaseHandle();
    const btVector3 margin = ToBullet(Vector3::One() * kWakeDistance);
    world.getBroadphase()->aabbTest(place.m_aabbMin - margin, place.m_aabbMax + margin, waker);
}

void Dynamics::Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Pairs are added as their objects move, so all that is left to do is to drop those that have parted.
    struct Parted : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true makes the cache drop the pair.
            return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        }
    } parted;
    getOverlappingPairCache()->processAllOverlappingPairs(&parted, dispatcher);
}

Dynamics::Dynamics()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Bullet now refreshes only the boxes of active objects. Resting scenery costs nothing per
    // step, but Follow has to update its box by hand.
    world_.setForceUpdateAllAabbs(false);

    // A body walked into a wall by its transform has to come out within a step or two, and without gaining speed.
    world_.getSolverInfo().m_erp2 = kOverlapRecovery;
    // Overlaps past this threshold are undone by split impulses, which shift positions and leave
    // velocities alone. At 0 that covers whatever exceeds the slop.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world_.getSolverInfo().m_linearSlop = kRestingOverlap;
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    bodies_.push_back(std::make_unique<SimulatedBody>(body, world_));
}

void Dynamics::Remove(RigidBody& body) {
    std::erase_if(bodies_, [&](const auto& simulated) { return simulated->StandsFor(body); });
}

// Does nothing for a body that is not in the list, so Add has to come first.
void Dynamics::Attach(Proxy& proxy, const RigidBody& body) {
    for (const auto& simulated : bodies_) {
        if (simulated->StandsFor(body)) return simulated->Attach(proxy);
    }
}

void Dynamics::Follow(Proxy& proxy) {
    // Triggers never enter the Bullet world.
    if (proxy.trigger) return;
    if (proxy.body) return proxy.body->Follow(proxy);

    // The shape is built only for a new entry. A proxy whose form has changed must go through
    // Remove before it comes here again.
    auto [entry, isNew] = scenery_.try_emplace(&proxy);
    auto& [shape, object] = entry->second;
    object.setWorldTransform(ToBullet(proxy.shape.center, proxy.rotation));
    if (isNew) {
        shape = MakeBulletShape(proxy.form);
        object.setCollisionShape(shape.get());
        object.setUserPointer(&proxy);
        // Bullet multiplies the two frictions, so roots give the geometric mean: 0.36 against 1
        // becomes 0.6 times 1.
        object.setFriction(std::sqrt(proxy.collider->Friction()));
        object.setActivationState(ISLAND_SLEEPING);
        world_.addCollisionObject(&object);
    } else {
        // Wakes what lay against the old place, so it must precede the box update; the call at the
        // end wakes what is near the new one.
        WakeAround(world_, object);
        world_.updateSingleAabb(&object);
    }
    WakeAround(world_, object);
}

void Dynamics::Remove(Proxy& proxy) {
    if (proxy.body) return proxy.body->Detach(proxy);
    const auto entry = scenery_.find(&proxy);
    if (entry == scenery_.end()) return;
    // Has to come before the removal, which takes away the broadphase handle that this reads. The
    // entry goes last, since the world points into it.
    WakeAround(world_, entry->second.object);
    world_.removeCollisionObject(&entry->second.object);
    scenery_.erase(entry);
}

void Dynamics::Step(float seconds, Touches& touches) {
    for (const auto& body : bodies_) body->BeginStep(seconds);
    // With 0 substeps Bullet advances once by exactly `seconds`, without splitting or
    // interpolating.
    world_.stepSimulation(seconds, 0);
    for (const auto& body : bodies_) body->EndStep();
    CollectContacts(touches);
}

void Dynamics::CollectContacts(Touches& touches) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        // A manifold exists while the boxes overlap, even if the shapes do not touch.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // Bullet's normal points from the second object toward the first, and the parties are
        // passed in that order. One point stands for the whole manifold.
        touches.AddContact(ProxyOf(*manifold.getBody0(), point.m_index0).party,
                           ProxyOf(*manifold.getBody1(), point.m_index1).party, FromBullet(point.m_positionWorldOnB),
                           FromBullet(point.m_normalWorldOnB));
    }
}

void Dynamics::ShowBetweenSteps(float fraction) {
    for (const auto& body : bodies_) body->ShowBetweenSteps(fraction);
}

void Dynamics::EndShowing() {
    for (const auto& body : bodies_) body->EndShowing();
}

}  // namespace Engine::Physics
