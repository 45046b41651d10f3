#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/physics_2d.h"
#include "platform/physics/touch_tracker.h"

class b2Body;
class b2World;

namespace Engine::Physics {

/// The 2D world, a service of the loop. Each object with 2D components is one Box2D body.
class Plane {
public:
    enum class Change { Placement, Components };

    Plane();
    ~Plane();

    void Add(Collider2D& collider);

    /// Has the object looked at again before the next step.
    void Note(SceneObject& object, Change change);

private:
    struct Piece {
        b2Body* body = nullptr;
        Ref<RigidBody2D> rigidBody;
        Vector3 position;
        Quaternion rotation;
        Vector2 scale;
        bool noted = false;
        bool componentsChanged = false;
    };

    void Step();
    void Update(const Ref<SceneObject>& object);
    void Rebuild(Piece& piece, SceneObject& object);
    static void AddFixture(Piece& piece, Collider2D& collider);
    static void FollowTransform(Piece& piece, const Transform& transform);
    static void MoveTransform(Piece& piece, Transform& transform);
    void CollectTouches();

    std::unique_ptr<b2World> world_;
    TouchTracker<Collider2D, Contact2D> touches_;
    std::unordered_map<Ref<SceneObject>, Piece> pieces_;
    std::vector<Piece*> simulated_;
    std::vector<Ref<SceneObject>> noted_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace Engine::Physics
