/*
 * Turns collider settings into shapes for the simulation. A setter checks its input, stores it and
 * calls Invalidate, which marks the proxy stale and queues it with Space; BuildForm then makes a
 * Form from the stored sizes and the world scale. The proxy lives from OnActivate to OnDeactivate,
 * so a change made while the collider is inactive is only stored.
 */
#include "platform/physics/collider.h"

#include "platform/physics/checks.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/space.h"
#include "platform/scene/loop.h"

namespace Engine {

using Physics::Form;
using Physics::Space;

namespace {
constexpr int kFewestSides = 3;
constexpr int kMostSides = 64;
}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Invalidate();
}

void Collider::SetCenter(Vector3 center) {
    center_ = Physics::Finite(center);
    Invalidate();
}

void Collider::SetFriction(float friction) {
    friction_ = Physics::NotNegative(friction);
    Invalidate();
}

// Climbs from the collider's own object toward the root and takes the first active body. An
// inactive body is passed over, so one further up can own the collider instead.
Ref<RigidBody> Collider::Body() const {
    // A character travels by itself, so no body above it may claim it.
    if (IsCharacter()) return {};
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        Ref<RigidBody> body = at->GetComponent<RigidBody>();
        if (body && body->IsActive()) return body;
    }
    return {};
}

void Collider::OnActivate() {
    proxy_ = Loop::Service<Space>().Add(*this);
    WatchTransform(true);
}

// Undoes OnActivate in reverse. Watching has to stop first because OnTransformChanged dereferences
// proxy_ unchecked, and the proxy may be freed only after Space has let go of it.
void Collider::OnDeactivate() {
    WatchTransform(false);
    Loop::Service<Space>().Remove(*proxy_);
    proxy_.reset();
}

// A new place in the hierarchy can mean another body, so the setup is marked stale and not just
// the placement.
void Collider::OnHierarchyChanged(Transform& /*moved*/, bool /*keptWorldPlacement*/) {
    Invalidate();
}

void Collider::OnTransformChanged() {
    Loop::Service<Space>().Queue(*proxy_);
}

// The check throws before the assignment, so a rejected value leaves both the old size and the old
// shape in place.
void Collider::Resize(float& size, float value) {
    size = Physics::NotNegative(value);
    Invalidate();
}

void Collider::Invalidate() {
    if (!proxy_) return;
    proxy_->setupStale = true;
    Loop::Service<Space>().Queue(*proxy_);
}

void Collider::Describe(Core::TypeBuilder<Collider>& type) {
    type.Name("Engine.Collider").Base<Component>();
    type.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger);
    type.Property("center", &Collider::Center, &Collider::SetCenter);
    type.Property("friction", &Collider::Friction, &Collider::SetFriction);
}
REGISTER_TYPE(Collider);

void BoxCollider::SetSize(Vector3 size) {
    // All three parts are checked before size_ changes: (1, 2, -1) throws and leaves the old size
    // whole.
    size_ = {Physics::NotNegative(size.x), Physics::NotNegative(size.y), Physics::NotNegative(size.z)};
    Invalidate();
}

Form BoxCollider::BuildForm(Vector3 scale) const {
    return Form::Box(size_ * scale);
}

void BoxCollider::Describe(Core::TypeBuilder<BoxCollider>& type) {
    type.Name("Engine.BoxCollider").Base<Collider>();
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}
REGISTER_TYPE(BoxCollider);

Form SphereCollider::BuildForm(Vector3 scale) const {
    // A sphere is a capsule without height. Radius 0.5 under scale (1, 3, 2) becomes 1.5.
    return Form::Capsule(radius_ * std::max({scale.x, scale.y, scale.z}), 0);
}

void SphereCollider::Describe(Core::TypeBuilder<SphereCollider>& type) {
    type.Name("Engine.SphereCollider").Base<Collider>();
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}
REGISTER_TYPE(SphereCollider);

Form CapsuleCollider::BuildForm(Vector3 scale) const {
    // The wider of x and z sets the radius, and y alone the height. Radius 0.5 and height 2 under
    // scale (2, 1, 1) give radius 1 and height 2, which is a sphere.
    return Form::Capsule(radius_ * std::max(scale.x, scale.z), height_ * scale.y);
}

void CapsuleCollider::Describe(Core::TypeBuilder<CapsuleCollider>& type) {
    type.Name("Engine.CapsuleCollider").Base<Collider>();
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}
REGISTER_TYPE(CapsuleCollider);

void ConvexCollider::SetPoints(std::vector<Vector3> points) {
    // Called only for its exception: one bad point keeps the whole list from being replaced.
    for (Vector3 point : points) Physics::Finite(point);
    points_ = std::move(points);
    Invalidate();
}

void ConvexCollider::SetSides(int sides) {
    if (sides < kFewestSides || sides > kMostSides) throw Core::ArgumentRangeError("A prism has from 3 to 64 sides");
    sides_ = sides;
    Invalidate();
}

Form ConvexCollider::BuildForm(Vector3 scale) const {
    // The prism is given by its full extents, hence twice the radius.
    if (points_.empty()) return Form::Prism(sides_, Vector3(2 * radius_, height_, 2 * radius_) * scale);
    Form form{Form::Kind::Hull, points_};
    // Scales the copy in the form; points_ stays unscaled, so a later build under another scale
    // does not add to this one.
    for (Vector3& corner : form.corners) corner = corner * scale;
    return form;
}

void ConvexCollider::Describe(Core::TypeBuilder<ConvexCollider>& type) {
    type.Name("Engine.ConvexCollider").Base<Collider>();
    type.Property("points", &ConvexCollider::Points, &ConvexCollider::SetPoints);
    type.Property("sides", &ConvexCollider::Sides, &ConvexCollider::SetSides);
    type.Property("radius", &ConvexCollider::Radius, &ConvexCollider::SetRadius);
    type.Property("height", &ConvexCollider::Height, &ConvexCollider::SetHeight);
}
REGISTER_TYPE(ConvexCollider);

}  // namespace Engine
