/*
 * Carries the 2D objects into a Box2D world and the results back. Changes are only noted as they
 * come in; Step turns them into bodies, simulates, writes positions and velocities back and then
 * has the touches reported. The Piece of an object lives in pieces_, and simulated_ points at
 * those with an active RigidBody2D, which works because an unordered_map never moves its elements.
 */
#include "platform/physics/plane.h"

#include <box2d/box2d.h>

#include "platform/physics/checks.h"
#include "platform/physics/physics.h"
#include "platform/scene/loop.h"
#include "platform/scene/time.h"

namespace Engine::Physics {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;
// Measured against the scale at the last build, so a slow change adds up until it counts.
constexpr float kScaleTolerance = 1e-4F;

b2Vec2 ToBox2D(Vector2 v) {
    return {Bounded(v.x), Bounded(v.y)};
}

Vector2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Plane::Plane()
    : world_(std::make_unique<b2World>(b2Vec2(kGravity.x, kGravity.y))),
      touches_({{&Behaviour::OnOverlapEnter2D, &Behaviour::OnOverlapStay2D, &Behaviour::OnOverlapExit2D},
                {&Behaviour::OnContactEnter2D, &Behaviour::OnContactStay2D, &Behaviour::OnContactExit2D}}) {
    // A sleeping body would miss scenery that is moved onto it or from under it.
    world_->SetAllowSleeping(false);
    Loop::Current().Schedule(Stage::Physics2D, [this] { Step(); });
}

// Stands here because b2World is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Plane::~Plane() = default;

void Plane::Add(Collider2D& collider) {
    collider.serial_ = nextSerial_++;
    Note(collider.Owner(), Change::Components);
}

// One entry per object, however often it is noted: Placement, Components, Placement leaves a
// single entry with componentsChanged still set.
void Plane::Note(SceneObject& object, Change change) {
    Piece& piece = pieces_[object];
    if (change == Change::Components) piece.componentsChanged = true;
    if (!std::exchange(piece.noted, true)) noted_.emplace_back(object);
}

void Plane::Step() {
    for (const Ref<SceneObject>& object : noted_) Update(object);
    // Cleared before any transform is written, so whatever is noted from here on waits for the
    // next step.
    noted_.clear();
    for (Piece* piece : simulated_) {
        const RigidBody2D& rigidBody = *piece->rigidBody;
        FollowTransform(*piece, rigidBody.GetTransform());
        piece->body->SetLinearVelocity(ToBox2D(rigidBody.velocity));
        piece->body->SetGravityScale(Bounded(rigidBody.gravityShare));
    }
    world_->Step(Time::FixedDelta(), kVelocityPasses, kPositionPasses);
    for (Piece* piece : simulated_) {
        piece->rigidBody->velocity = FromBox2D(piece->body->GetLinearVelocity());
        MoveTransform(*piece, piece->rigidBody->GetTransform());
    }
    CollectTouches();
    touches_.Report();
}

void Plane::Update(const Ref<SceneObject>& object) {
    Piece& piece = pieces_.at(object);
    piece.noted = false;
    const Vector2 scale = object ? Abs(object->GetTransform().WorldScale()).XY() : Vector2();
    if (object && !piece.componentsChanged && Distance(scale, piece.scale) < kScaleTolerance) {
        return FollowTransform(piece, object->GetTransform());
    }

    // Takes the fixtures and contacts along. The pointer in simulated_ has to go too, before the
    // piece is erased or Rebuild adds it again.
    if (piece.body) world_->DestroyBody(piece.body);
    std::erase(simulated_, &piece);
    if (object && object->IsActive()) {
        piece = {.scale = scale};
        Rebuild(piece, *object);
    } else {
        pieces_.erase(object);
    }
}

// Without an active RigidBody2D the definition keeps Box2D's default type, a static body, which
// serves as scenery.
void Plane::Rebuild(Piece& piece, SceneObject& object) {
    b2BodyDef definition;
    piece.rigidBody = object.GetComponent<RigidBody2D>();
    if (piece.rigidBody && piece.rigidBody->IsActive()) {
        definition.type = b2_dynamicBody;
        simulated_.push_back(&piece);
    }
    piece.body = world_->CreateBody(&definition);
    FollowTransform(piece, object.GetTransform());
    for (const Ref<Collider2D>& collider : object.GetComponents<Collider2D>()) {
        if (collider->IsActive()) AddFixture(piece, *collider);
    }
}

void Plane::AddFixture(Piece& piece, Collider2D& collider) {
    const Collider2D::Outline outline = collider.BuildOutline(piece.scale);
    // Keeps flat shapes from degenerating: a box of 1 by 1 on an object scaled 3 by 0 gets the
    // half sides 1.5 and b2_linearSlop.
    const b2Vec2 halfSize = b2Max(ToBox2D(outline.halfSize), {b2_linearSlop, b2_linearSlop});
    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    b2CircleShape circle;
    circle.m_radius = halfSize.x;

    b2FixtureDef definition;
    // CreateFixture copies the shape, so a local one will do.
    definition.shape = outline.round ? static_cast<b2Shape*>(&circle) : &box;
    definition.density = 1;
    definition.isSensor = collider.IsTrigger();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    piece.body->CreateFixture(&definition);
}

// MoveTransform stores what it has written, so a body that only the simulation moved passes this
// test and is not placed anew.
void Plane::FollowTransform(Piece& piece, const Transform& transform) {
    if (transform.Position() == piece.position && transform.Rotation() == piece.rotation) return;
    piece.position = transform.Position();
    piece.rotation = transform.Rotation();
    piece.body->SetTransform(ToBox2D(piece.position.XY()), Bounded(transform.Euler().z) * kDegToRad);
}

void Plane::MoveTransform(Piece& piece, Transform& transform) {
    transform.SetPosition(Vector3(FromBox2D(piece.body->GetPosition()), piece.position.z));
    transform.SetEuler({0, 0, piece.body->GetAngle() * kRadToDeg});
    // Read back from the transform, as FollowTransform compares exactly and the conversion may
    // round.
    piece.position = transform.Position();
    piece.rotation = transform.Rotation();
}

void Plane::CollectTouches() {
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs of which only the bounding boxes overlap.
        if (!contact->IsTouching()) continue;
        Collider2D& a = ColliderOf(*contact->GetFixtureA());
        Collider2D& b = ColliderOf(*contact->GetFixtureB());
        if (a.IsTrigger() || b.IsTrigger()) {
            touches_.AddOverlap({a.serial_, a}, {b.serial_, b});
            continue;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B, and Contact2D wants it toward the receiver, so b
        // comes first. Of two points only the first is passed on.
        touches_.AddContact({b.serial_, b}, {a.serial_, a}, FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
    }
}

}  // namespace Engine::Physics
