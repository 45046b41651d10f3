/*
 * Ties a RigidBody to a Bullet body. BeginStep hands over pose, mass and motion, EndStep fetches
 * the outcome, and ShowBetweenSteps shifts the transform for drawing until EndShowing puts it
 * back, which must happen before the next BeginStep or the drawn pose would count as a move.
 * Whatever alters the solid shape just calls LeaveWorld; the next BeginStep builds the body anew.
 * Bullet's frame sits at the centre of mass, not at the object's origin.
 */
#include "platform/physics/bullet_impl.h"
#include "platform/physics/dynamics_impl.h"
#include "platform/physics/physics.h"

namespace Engine::Physics {
namespace {

/// A body that stays below this, in units or radians a second, falls asleep.
constexpr float kRestingSpeed = 0.05F;

/// A collider has to move this far within its body, in units or degrees, before the body's shape is built again.
constexpr float kShiftTolerance = 1e-3F;
constexpr float kTurnTolerance = 0.2F;

Vector3 Dragged(Vector3 velocity, float drag, float seconds) {
    // Clamped so that strong drag stops a body but never reverses it: over 0.02 seconds a drag of
    // 2 leaves 0.96 of the velocity, a drag of 100 leaves none.
    return velocity * ClampUnit(1 - drag * seconds);
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world) : owner_(owner), world_(world) {}

SimulatedBody::~SimulatedBody() {
    EndShowing();
    LeaveWorld();
    for (Proxy* proxy : proxies_) proxy->body = nullptr;
}

void SimulatedBody::Attach(Proxy& proxy) {
    proxy.body = this;
    proxies_.push_back(&proxy);
    // Triggers are no part of the solid shape, so the body can stay.
    if (!proxy.trigger) LeaveWorld();
}

void SimulatedBody::Detach(Proxy& proxy) {
    proxy.body = nullptr;
    std::erase(proxies_, &proxy);
    if (!proxy.trigger) LeaveWorld();
}

void SimulatedBody::Follow(const Proxy& proxy) {
    if (!body_ || &proxy.collider->Owner() == &owner_.Owner()) return;
    const Pose pose = RelativePose(proxy);
    for (const SolidPart& part : solids_) {
        // Compared with the pose at the last build, so small shifts add up, while rounding alone
        // does not cause a rebuild.
        if (part.proxy == &proxy && (Distance(pose.position, part.pose.position) > kShiftTolerance ||
                                     Angle(pose.rotation, part.pose.rotation) > kTurnTolerance)) {
            return LeaveWorld();
        }
    }
}

void SimulatedBody::BeginStep(float seconds) {
    if (body_ && body_->isKinematicObject() != owner_.kinematic) LeaveWorld();
    stepStart_ = WorldPose();
    const Pose target{owner_.Position(), owner_.Rotation()};
    // Has to be worked out before Rebuild sets body_. It also catches a transform that was moved
    // since the last step, besides a pending MoveTo or TurnTo.
    const bool displaced = !body_ || stepStart_ != stepEnd_ || target != stepStart_;
    if (!body_) Rebuild();

    if (displaced) {
        // Called before the body is moved, while it is still at the place it leaves.
        WakeAround(world_, *body_);
        body_->setCenterOfMassTransform(MassFrame(target));
        world_.updateSingleAabb(body_.get());
    }
    if (owner_.kinematic) {
        BeginKinematicStep(displaced);
    } else {
        BeginDynamicStep(seconds, displaced);
    }
}

void SimulatedBody::BeginKinematicStep(bool displaced) {
    // Bullet takes the velocity of a kinematic body that is awake from the way between its two transforms.
    body_->setInterpolationWorldTransform(MassFrame(stepStart_));
    // A sleeping body gets no new velocity, so the last one is cleared; a platform that has
    // stopped would otherwise go on carrying things.
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
    // Forced, because setActivationState does not lead out of DISABLE_DEACTIVATION.
    body_->forceActivationState(displaced ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void SimulatedBody::BeginDynamicStep(float seconds, bool displaced) {
    const btVector3 acceleration = ToBullet(owner_.acceleration_ + (owner_.feelsGravity ? kGravity : Vector3()));
    // EndStep copied these values from the body by the same conversion, so an exact comparison
    // shows whether game logic has changed them since.
    const bool pushed = owner_.velocity_ != FromBullet(body_->getLinearVelocity()) ||
                        owner_.spin_ != FromBullet(body_->getAngularVelocity()) * kRadToDeg ||
                        owner_.acceleration_ != Vector3() || acceleration != body_->getGravity();
    if (displaced || pushed) body_->activate();

    // To Bullet, no inertia means that nothing can turn it.
    const float turning = owner_.lockRotation ? 0 : 1;
    // Set at each step, so a new mass needs no rebuild. It comes before setGravity, which uses the
    // mass to turn the acceleration into a force.
    body_->setMassProps(owner_.mass_, inertiaPerMass_ * owner_.mass_ * turning);
    body_->updateInertiaTensor();
    body_->setGravity(acceleration);
    body_->setLinearVelocity(ToBullet(Dragged(owner_.velocity_, owner_.drag, seconds)));
    body_->setAngularVelocity(ToBullet(Dragged(owner_.spin_, owner_.spinDrag, seconds) * kDegToRad * turning));
}

void SimulatedBody::EndStep() {
    Transform& transform = owner_.GetTransform();
    const bool simulated = !owner_.kinematic && body_->isActive();
    // A kinematic or sleeping body ends at its target, or stays where it is.
    Pose pose{owner_.Position(), owner_.Rotation()};
    if (simulated) {
        const btTransform& frame = body_->getWorldTransform();
        if (!owner_.lockRotation) pose.rotation = FromBullet(frame.getRotation());
        // Undoes MassFrame, and needs the final rotation for it: with a mass centre of (1, 0, 0),
        // no turn and a frame at x = 5, the object is at x = 4.
        pose.position = FromBullet(frame.getOrigin()) - pose.rotation * massCenter_;
    }
    if (pose.position != transform.Position()) transform.SetPosition(pose.position);
    if (pose.rotation != transform.Rotation()) transform.SetRotation(pose.rotation);
    // Read back from the transform, since the next BeginStep compares exactly.
    stepEnd_ = WorldPose();

    owner_.velocity_ = FromBullet(body_->getLinearVelocity());
    owner_.spin_ = FromBullet(body_->getAngularVelocity()) * kRadToDeg;
    owner_.acceleration_ = {};
    owner_.nextPosition_.reset();
    owner_.nextRotation_.reset();
    owner_.asleep_ = !body_->isActive();
}

void SimulatedBody::ShowBetweenSteps(float fraction) {
    if (stepStart_ == stepEnd_) return;
    // Relative to where it is now, so that what game logic has done to the transform since the step still shows.
    Transform& transform = owner_.GetTransform();
    truePose_ = LocalPose();
    // After a step from x = 2 to 3, a fraction of 0.25 shifts it by -0.75, to 2.25.
    transform.SetPosition(transform.Position() + (stepStart_.position - stepEnd_.position) * (1 - fraction));
    if (stepStart_.rotation != stepEnd_.rotation) {
        const Quaternion between = Slerp(stepStart_.rotation, stepEnd_.rotation, fraction);
        transform.SetRotation(between * stepEnd_.rotation.Inverse() * transform.Rotation());
    }
    shownPose_ = LocalPose();
}

void SimulatedBody::EndShowing() {
    if (!truePose_) return;
    // Whoever has placed it in the meantime has the last word.
    Transform& transform = owner_.GetTransform();
    // Position and rotation are tested apart, so a new position does not keep the drawn rotation.
    // Local values are used so that a parent's move does not count as a change.
    if (transform.LocalPosition() == shownPose_.position) transform.SetLocalPosition(truePose_->position);
    if (transform.LocalRotation() == shownPose_.rotation) transform.SetLocalRotation(truePose_->rotation);
    truePose_.reset();
}

SimulatedBody::Pose SimulatedBody::WorldPose() const {
    return {owner_.GetTransform().Position(), owner_.GetTransform().Rotation()};
}

SimulatedBody::Pose SimulatedBody::LocalPose() const {
    return {owner_.GetTransform().LocalPosition(), owner_.GetTransform().LocalRotation()};
}

SimulatedBody::Pose SimulatedBody::RelativePose(const Proxy& proxy) const {
    const Pose body = WorldPose();
    const Quaternion undo = body.rotation.Inverse();
    return {undo * (proxy.shape.center - body.position), undo * proxy.rotation};
}

btTransform SimulatedBody::MassFrame(const Pose& pose) const {
    return ToBullet(pose.position + pose.rotation * massCenter_, pose.rotation);
}

void SimulatedBody::LeaveWorld() {
    if (!body_) return;
    // Comes before the removal, while the body is still in the world.
    WakeAround(world_, *body_);
    world_.removeRigidBody(body_.get());
    body_.reset();
}

void SimulatedBody::Rebuild() {
    // Comes first, as the body needs shape_, and MassFrame needs massCenter_.
    BuildShape();
    body_ = std::make_unique<btRigidBody>(owner_.kinematic ? 0 : owner_.mass_, nullptr, shape_.get());
    body_->setCollisionFlags(owner_.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // Must be set before addRigidBody, which would otherwise give the body the world's gravity.
    body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body_->setSleepingThresholds(kRestingSpeed, kRestingSpeed);
    body_->setUserPointer(this);
    body_->setWorldTransform(MassFrame(stepStart_));
    // Bullet multiplies the frictions of two bodies by default; with roots on both sides, 0.4
    // against 0.4 gives 0.4. Only the first solid counts.
    if (!solids_.empty()) body_->setFriction(std::sqrt(solids_.front().proxy->collider->Friction()));
    world_.addRigidBody(body_.get());
}

void SimulatedBody::BuildShape() {
    solids_.clear();
    Vector3 sum;
    for (const Proxy* proxy : proxies_) {
        if (proxy->trigger) continue;
        solids_.push_back({proxy, RelativePose(*proxy), MakeBulletShape(proxy->form)});
        sum += solids_.back().pose.position;
    }
    // A plain mean, whatever the size of the parts: solids at x = 0 and x = 2 put it at 1.
    massCenter_ = solids_.empty() ? Vector3() : sum / static_cast<float>(solids_.size());

    shape_ = std::make_unique<btCompoundShape>(false);
    for (const SolidPart& part : solids_) {
        // The compound holds bare pointers to the parts' shapes, so solids_ must keep them as long
        // as shape_ is in use.
        shape_->addChildShape(ToBullet(part.pose.position - massCenter_, part.pose.rotation), part.shape.get());
    }
    // A compound takes its inertia from its bounding box, which is too much for a lone ball: with
    // radius and mass 1 a ball has 0.4, the cube around it about 0.67.
    if (solids_.size() == 1 && solids_[0].proxy->form.IsSphere()) {
        solids_[0].shape->calculateLocalInertia(1, inertiaPerMass_);
    } else {
        shape_->calculateLocalInertia(1, inertiaPerMass_);
    }
}

}  // namespace Engine::Physics
