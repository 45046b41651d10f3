#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

class Collider;
class RigidBody;

namespace Physics {
struct Form;
struct Proxy;
class Space;
}  // namespace Physics

/// What the contact hooks of a Behaviour are told.
struct Contact {
    Ref<Collider> collider;  ///< The other one.
    Vector3 point;           ///< In the world. On exit, this and the normal are the last that were seen.
    Vector3 normal;          ///< Points from the other collider toward this one.
};

/// A convex shape that is solid, or a trigger volume that only reports overlaps.
///
/// It belongs to the nearest RigidBody on its object or above; without one it is scenery, which costs nothing until
/// its transform moves. Sizes are in the object's own units and scale with it; a negative one throws
/// ArgumentRangeError.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Overlaps are reported where at least one of the two belongs to a body or is a CharacterController.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// The middle of the shape, in the object's own space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    /// How well bodies grip it, from 0. Two surfaces meet with the geometric mean of theirs.
    float Friction() const { return friction_; }
    void SetFriction(float friction);

    /// The active body that it belongs to; unset for scenery.
    Ref<RigidBody> Body() const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnHierarchyChanged(Transform& moved, bool keptWorldPlacement) override;
    void OnTransformChanged() override;

    static void Describe(Core::TypeBuilder<Collider>& type);

protected:
    /// Stores a new size after checking it.
    void Resize(float& size, float value);

    /// Has the shape built again before its next use.
    void Invalidate();

    /// Null while it is inactive.
    Physics::Proxy* ActiveProxy() const { return proxy_.get(); }

private:
    friend class RigidBody;
    friend class Physics::Space;

    /// The shape around its centre, for a world scale without negative parts.
    virtual Physics::Form BuildForm(Vector3 scale) const = 0;

    /// Whether it travels by itself and stays upright, whatever its object's rotation.
    virtual bool IsCharacter() const { return false; }

    bool trigger_ = false;
    Vector3 center_;
    float friction_ = 0.6F;
    std::unique_ptr<Physics::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

    static void Describe(Core::TypeBuilder<BoxCollider>& type);

private:
    Physics::Form BuildForm(Vector3 scale) const override;

    Vector3 size_ = Vector3::One();
};

/// Stays round: the largest part of the scale counts.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }

    static void Describe(Core::TypeBuilder<SphereCollider>& type);

private:
    Physics::Form BuildForm(Vector3 scale) const override;

    float radius_ = 0.5F;
};

/// Along the object's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }

    /// From tip to tip. It is never shorter than it is wide.
    float Height() const { return height_; }
    void SetHeight(float height) { Resize(height_, height); }

    static void Describe(Core::TypeBuilder<CapsuleCollider>& type);

private:
    Physics::Form BuildForm(Vector3 scale) const override;

    float radius_ = 0.5F;
    float height_ = 2;
};

/// The hull around some points or, while there are none, a regular prism along y with a corner toward +z.
class ConvexCollider : public Collider {
public:
    /// Relative to the centre, in any order.
    const std::vector<Vector3>& Points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);

    /// The prism: from 3 to 64 sides, the distance from its axis to a corner, and its height.
    int Sides() const { return sides_; }
    void SetSides(int sides);
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }
    float Height() const { return height_; }
    void SetHeight(float height) { Resize(height_, height); }

    static void Describe(Core::TypeBuilder<ConvexCollider>& type);

private:
    Physics::Form BuildForm(Vector3 scale) const override;

    std::vector<Vector3> points_;
    int sides_ = 6;
    float radius_ = 0.5F;
    float height_ = 1;
};

}  // namespace Engine
