#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/maths/vector.h"

namespace Engine {

class Collider2D;

namespace Physics {
class Plane;
}

/// What the 2D contact hooks of a Behaviour are told.
struct Contact2D {
    Ref<Collider2D> collider;  ///< The other one.
    Vector2 point;
    Vector2 normal;  ///< Points from the other collider toward this one.
};

/// A shape in the world's xy plane, centred on its object and scaled with it. It belongs to the RigidBody2D of the same
/// object, if there is one. The 2D world and the 3D world do not meet.
class Collider2D : public Component {
public:
    /// A trigger reports overlaps and stops nothing. One of the two must belong to a body.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnTransformChanged() override;

    static void Describe(Core::TypeBuilder<Collider2D>& type);

protected:
    /// Half the sides of a box; or, when round, the radius in both.
    struct Outline {
        Vector2 halfSize;
        bool round = false;
    };

    /// Has the shape built again before the next step.
    void Invalidate();

private:
    friend class Physics::Plane;

    virtual Outline BuildOutline(Vector2 scale) const = 0;

    bool trigger_ = false;
    std::uint64_t serial_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    static void Describe(Core::TypeBuilder<BoxCollider2D>& type);

private:
    Outline BuildOutline(Vector2 scale) const override { return {size_ * scale / 2}; }

    Vector2 size_ = Vector2::One();
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    static void Describe(Core::TypeBuilder<CircleCollider2D>& type);

private:
    Outline BuildOutline(Vector2 scale) const override;

    float radius_ = 0.5F;
};

/// Hands its object over to the 2D simulation, which moves it in x and y and turns it about z. It follows when its
/// transform is moved, and loses its velocity when it is deactivated.
class RigidBody2D : public Component {
public:
    Vector2 velocity;  ///< Units a second.
    float gravityShare = 1;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<RigidBody2D>& type);
};

}  // namespace Engine
