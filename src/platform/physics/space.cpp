/*
 * Keeps colliders findable by place and runs the fixed step on them. Changes only queue a proxy;
 * Flush then recomputes its shape and extent and moves it in the tree, so the tree is only as
 * fresh as the last Flush. Proxies with a body or a character collider are travellers, which cache
 * their neighbours until something near them changes. A step flushes, lets the bodies move,
 * searches the travellers for overlaps, and ends with the callbacks.
 */
#include "platform/physics/space.h"

#include <limits>

#include "platform/physics/dynamics_impl.h"
#include "platform/scene/loop.h"
#include "platform/scene/time.h"

namespace Engine::Physics {
namespace {

/// How far a traveller can go before it needs a new place in the tree.
constexpr float kLeeway = 0.4F;

constexpr std::size_t kUsualNeighbours = 64;

/// A world scale wavers by rounding as its object turns. Relative changes below this are not real.
constexpr float kScaleTolerance = 1e-4F;
constexpr float kTiltTolerance = 1e-6F;

constexpr float kFar = std::numeric_limits<float>::max();
constexpr Extent kEverywhere{{-kFar, -kFar, -kFar}, {kFar, kFar, kFar}};

constexpr Touches::Hooks kHooks{{&Behaviour::OnOverlapEnter, &Behaviour::OnOverlapStay, &Behaviour::OnOverlapExit},
                                {&Behaviour::OnContactEnter, &Behaviour::OnContactStay, &Behaviour::OnContactExit}};

void SortBySerial(std::vector<Proxy*>& proxies) {
    std::sort(proxies.begin(), proxies.end(), [](Proxy* a, Proxy* b) { return a->party.serial < b->party.serial; });
}

// A rotation whose x and z are near zero only turns about the vertical axis, so the shape stays
// upright. Spheres count as upright at any tilt, hulls at none.
void Turn(Proxy& proxy, Quaternion rotation) {
    const Form& form = proxy.form;
    proxy.rotation = rotation;
    proxy.shape.corners = form.corners;
    if (rotation != Quaternion()) {
        proxy.turnedCorners.clear();
        for (Vector3 corner : form.corners) proxy.turnedCorners.push_back(rotation * corner);
        proxy.shape.corners = proxy.turnedCorners;
    }
    const bool level = std::abs(rotation.x) < kTiltTolerance && std::abs(rotation.z) < kTiltTolerance;
    proxy.shape.upright = form.kind != Form::Kind::Hull && (level || form.IsSphere());
    proxy.shape.rounding = form.rounding;
    proxy.ownExtent = proxy.shape.OwnExtent();
}

}  // namespace

Space::Space() : touches_(kHooks) {
    found_.reserve(kUsualNeighbours);
    Loop& loop = Loop::Current();
    loop.Schedule(Stage::Physics, [this] { Step(); });
    loop.Schedule(Stage::Particles, [this] {
        if (dynamics_) dynamics_->ShowBetweenSteps(Time::FixedStepFraction());
    });
    loop.Schedule(Stage::Present, [this] {
        if (dynamics_) dynamics_->EndShowing();
    });
}

Space::~Space() = default;

// The caller owns the proxy, yet raw pointers to it stay in the queue and the lists, so it must go
// through Remove before it is destroyed.
std::unique_ptr<Proxy> Space::Add(Collider& collider) {
    auto proxy = std::make_unique<Proxy>();
    proxy->collider = &collider;
    proxy->party = {nextSerial_++, collider};
    Queue(*proxy);
    return proxy;
}

void Space::Remove(Proxy& proxy) {
    // Nulled, not erased, because the other queued proxies remember their places by index.
    if (proxy.queuePlace) queue_[*proxy.queuePlace] = nullptr;
    if (!proxy.leaf) return;
    if (dynamics_) dynamics_->Remove(proxy);
    SetTravels(proxy, false);
    tree_.Remove(proxy);
    // Travellers whose reach meets this one may hold it in their cached lists; marking those stale
    // keeps the dead pointer from being used.
    DisturbNeighbours(proxy.reach);
}

void Space::Add(RigidBody& body) {
    if (!dynamics_) {
        dynamics_ = std::make_unique<Dynamics>();
        tree_.Find(kEverywhere, found_);
        SortBySerial(found_);
        // SetUp looks up a collider's body only while there is a Dynamics, so colliders set up
        // before the first body have to be set up again.
        for (Proxy* proxy : found_) proxy->collider->Invalidate();
    }
    dynamics_->Add(body);
}

void Space::Remove(RigidBody& body) {
    dynamics_->Remove(body);
    if (!dynamics_->HasBodies()) dynamics_.reset();
}

void Space::Queue(Proxy& proxy) {
    if (proxy.queuePlace) return;
    proxy.queuePlace = queue_.size();
    queue_.push_back(&proxy);
}

void Space::Flush() {
    for (Proxy* proxy : queue_) {
        if (!proxy) continue;
        proxy->queuePlace.reset();
        Update(*proxy);
    }
    queue_.clear();
    tree_.Balance();
}

// A fresh reach exceeds the extent by 0.4, so a traveller that moves 0.3 keeps its cached list and
// one that moves 0.5 gets a new one. The list covers the whole reach, so callers must still test
// each extent.
std::span<Proxy* const> Space::Neighbours(Proxy& traveller, const Extent& extent) {
    if (!traveller.reach.Contains(extent)) SetReach(traveller, extent.Grown(kLeeway));
    if (traveller.neighboursStale) {
        tree_.Find(traveller.reach, traveller.neighbours);
        std::erase(traveller.neighbours, &traveller);
        SortBySerial(traveller.neighbours);
        traveller.neighboursStale = false;
    }
    return traveller.neighbours;
}

std::span<Proxy* const> Space::Around(const Extent& extent) {
    Flush();
    tree_.Find(extent, found_);
    return found_;
}

void Space::Step() {
    Flush();
    if (dynamics_) {
        dynamics_->Step(Time::FixedDelta(), touches_);
        Flush();
    }
    for (Proxy* traveller : travellers_) FindOverlaps(*traveller);
    // Comes last, when no list is being walked, since callbacks may add or remove colliders.
    touches_.Report();
}

void Space::FindOverlaps(Proxy& traveller) {
    for (Proxy* other : Neighbours(traveller, traveller.extent)) {
        if (!(traveller.trigger || other->trigger) || !traveller.extent.Meets(other->extent)) continue;
        // Two travellers find each other twice; the one with the lower serial keeps the pair. With
        // 3 and 7, the search from 7 skips 3.
        const bool foundFromTheOtherSide = other->travels && other->party.serial < traveller.party.serial;
        if (foundFromTheOtherSide || (traveller.body && traveller.body == other->body)) continue;
        if (MeasureGap(traveller.shape, other->shape).distance < 0) touches_.AddOverlap(traveller.party, other->party);
    }
}

void Space::Update(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Transform& transform = collider.GetTransform();
    const Vector3 scale = Abs(transform.WorldScale());
    // Measured against the scale of the last SetUp, so slow drift still adds up. At scale (2, 2,
    // 2) a change longer than about 0.00035 counts.
    const bool rescaled =
        (scale - proxy.scale).SquaredLength() > scale.SquaredLength() * kScaleTolerance * kScaleTolerance;
    // The exchange stands first because || would otherwise skip it after a rescale and leave the
    // flag set.
    const bool renewed = std::exchange(proxy.setupStale, false) || rescaled;
    if (renewed) SetUp(proxy, scale);

    const Quaternion rotation = collider.IsCharacter() ? Quaternion() : transform.Rotation();
    if (renewed || rotation != proxy.rotation) Turn(proxy, rotation);
    proxy.shape.center = transform.PointToWorld(collider.Center());
    proxy.extent = proxy.ownExtent.Moved(proxy.shape.center);

    // A traveller keeps its reach while it fits. One that sticks out more than 1.6 beyond the
    // extent, as a long move through Neighbours can leave it, is tightened.
    if (!proxy.travels) {
        SetReach(proxy, proxy.extent);
    } else if (renewed || !proxy.reach.Contains(proxy.extent) ||
               !proxy.extent.Grown(4 * kLeeway).Contains(proxy.reach)) {
        SetReach(proxy, proxy.extent.Grown(kLeeway));
    }
    if (dynamics_) dynamics_->Follow(proxy);
}

void Space::SetUp(Proxy& proxy, Vector3 scale) {
    const Collider& collider = *proxy.collider;
    if (dynamics_) dynamics_->Remove(proxy);
    proxy.scale = scale;
    proxy.form = collider.BuildForm(scale);
    proxy.trigger = collider.IsTrigger();

    const Ref<RigidBody> body = dynamics_ ? collider.Body() : nullptr;
    proxy.party.bodyObject = body && &body->Owner() != &collider.Owner() ? &body->Owner() : nullptr;
    if (body) dynamics_->Attach(proxy, *body);
    SetTravels(proxy, body || collider.IsCharacter());
}

void Space::SetTravels(Proxy& proxy, bool travels) {
    if (std::exchange(proxy.travels, travels) == travels) return;
    if (travels) {
        travellers_.push_back(&proxy);
        proxy.neighbours.reserve(kUsualNeighbours);
    } else {
        std::erase(travellers_, &proxy);
    }
}

void Space::SetReach(Proxy& proxy, const Extent& reach) {
    // Takes the old and new place together, so that travellers near either look again. It has to
    // run before Put replaces the old reach.
    DisturbNeighbours(proxy.leaf ? reach.Joined(proxy.reach) : reach);
    tree_.Put(proxy, reach);
    proxy.neighboursStale = true;
}

void Space::DisturbNeighbours(const Extent& extent) {
    // The list is short and close at hand, so going through it beats asking the tree.
    for (Proxy* traveller : travellers_) {
        if (traveller->reach.Meets(extent)) traveller->neighboursStale = true;
    }
}

}  // namespace Engine::Physics
