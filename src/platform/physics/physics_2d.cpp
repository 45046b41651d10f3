/*
 * Connects 2D colliders and bodies to Plane, mostly by notes about their owner. A Components note
 * follows a change of settings or of what is active, a Placement note a move of the transform.
 * Setters check and store a value before they call Invalidate.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/checks.h"
#include "platform/physics/plane.h"
#include "platform/scene/loop.h"

namespace Engine {

using Physics::Plane;

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Invalidate();
}

void Collider2D::OnActivate() {
    Loop::Service<Plane>().Add(*this);
    WatchTransform(true);
}

// Nothing is handed back to Plane here, unlike in the 3D collider: the note names only the owner.
void Collider2D::OnDeactivate() {
    WatchTransform(false);
    Loop::Service<Plane>().Note(Owner(), Plane::Change::Components);
}

void Collider2D::OnTransformChanged() {
    Loop::Service<Plane>().Note(Owner(), Plane::Change::Placement);
}

void Collider2D::Invalidate() {
    // An inactive collider changes silently; OnActivate adds it to Plane later.
    if (IsActive()) Loop::Service<Plane>().Note(Owner(), Plane::Change::Components);
}

void Collider2D::Describe(Core::TypeBuilder<Collider2D>& type) {
    type.Name("Engine.Collider2D").Base<Component>();
    type.Property("trigger", &Collider2D::IsTrigger, &Collider2D::SetTrigger);
}
REGISTER_TYPE(Collider2D);

void BoxCollider2D::SetSize(Vector2 size) {
    // Both parts are checked before size_ changes, so a throw leaves the old size.
    size_ = {Physics::NotNegative(size.x), Physics::NotNegative(size.y)};
    Invalidate();
}

void BoxCollider2D::Describe(Core::TypeBuilder<BoxCollider2D>& type) {
    type.Name("Engine.BoxCollider2D").Base<Collider2D>();
    type.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}
REGISTER_TYPE(BoxCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    radius_ = Physics::NotNegative(radius);
    Invalidate();
}

Collider2D::Outline CircleCollider2D::BuildOutline(Vector2 scale) const {
    // The larger part of the scale counts for both axes, which keeps it round: radius 0.5 under
    // scale (1, 3) gives 1.5 each way.
    return {Vector2::One() * radius_ * std::max(scale.x, scale.y), true};
}

void CircleCollider2D::Describe(Core::TypeBuilder<CircleCollider2D>& type) {
    type.Name("Engine.CircleCollider2D").Base<Collider2D>();
    type.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}
REGISTER_TYPE(CircleCollider2D);

void RigidBody2D::OnActivate() {
    Loop::Service<Plane>().Note(Owner(), Plane::Change::Components);
}

void RigidBody2D::OnDeactivate() {
    // A body that is activated again starts at rest unless its velocity is set in between, since
    // OnActivate leaves it alone. gravityShare is kept.
    velocity = {};
    Loop::Service<Plane>().Note(Owner(), Plane::Change::Components);
}

void RigidBody2D::Describe(Core::TypeBuilder<RigidBody2D>& type) {
    type.Name("Engine.RigidBody2D").Base<Component>();
    type.Field("velocity", &RigidBody2D::velocity);
    type.Field("gravityShare", &RigidBody2D::gravityShare);
}
REGISTER_TYPE(RigidBody2D);

}  // namespace Engine
