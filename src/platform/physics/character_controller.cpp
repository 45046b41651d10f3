#include "platform/physics/character_controller.h"

#include <array>

#include "platform/physics/checks.h"
#include "platform/physics/space.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

using Physics::Extent;
using Physics::Gap;
using Physics::Proxy;

/// Ground this near counts as touched, and an overlap shallower than kSlack is rounding.
constexpr float kTouchDistance = 1e-3F;
constexpr float kSlack = 1e-5F;

/// As a share of the radius. The capsule's axis then never gets inside anything, so the way out is always clear.
constexpr float kStrideShare = 0.5F;
constexpr float kShortestStride = 0.005F;

constexpr int kMostStrides = 4096;
constexpr int kMostPushesPerStride = 8;
constexpr std::size_t kMostHits = 8;

/// Keeps a slope limit of 0 or 90 degrees from dividing by zero.
constexpr float kSlopeMargin = 0.5F;

/// One Move of a controller: the capsule on its way, and what it has run into.
class Walk {
public:
    Walk(Physics::Space& space, Proxy& self, float slopeLimit)
        : space_(space),
          self_(self),
          shape_(self.shape),
          leastGroundNormal_(std::cos(Clamp(slopeLimit, kSlopeMargin, 90 - kSlopeMargin) * kDegToRad)) {}

    void Go(Vector3 motion) {
        const float stride = std::max(shape_.rounding * kStrideShare, kShortestStride);
        remaining_ = motion;
        for (int i = 0; i < kMostStrides; ++i) {
            const float length = remaining_.Length();
            const float share = length <= stride ? 1 : std::max(stride / length, ClearShare());
            shape_.center += remaining_ * share;
            remaining_ *= 1 - share;
            for (int push = 0; push < kMostPushesPerStride && PushOut(); ++push) {
            }
            if (share >= 1) return;
        }
    }

    Vector3 Displacement() const { return shape_.center - self_.shape.center; }
    bool IsOnGround() const { return onGround_; }
    std::span<const ControllerHit> Hits() const { return {hits_.data(), hitCount_}; }

private:
    Extent CurrentExtent() const { return self_.ownExtent.Moved(shape_.center).Grown(kTouchDistance); }

    /// How much of the remaining motion leads through empty space.
    float ClearShare() {
        const Extent extent = CurrentExtent();
        float share = 1;
        for (const Proxy* other : space_.Neighbours(self_, extent.Joined(extent.Moved(remaining_)))) {
            if (!other->trigger) share = std::min(share, extent.FirstMeeting(remaining_, other->extent).value_or(1));
        }
        return share;
    }

    /// Leaves the deepest overlap, and tells whether there was one. The edge of the next tile is never deeper than the
    /// face of the one underfoot, so a seam gets no say.
    bool PushOut() {
        const Extent extent = CurrentExtent();
        const Proxy* obstacle = nullptr;
        Gap deepest{-kSlack};
        onGround_ = false;
        for (const Proxy* other : space_.Neighbours(self_, extent)) {
            if (other->trigger || !extent.Meets(other->extent)) continue;
            const Gap gap = MeasureGap(shape_, other->shape);
            onGround_ = onGround_ || (gap.distance < kTouchDistance && gap.normal.y >= leastGroundNormal_);
            if (gap.distance < deepest.distance && gap.normal != Vector3()) {
                deepest = gap;
                obstacle = other;
            }
        }
        if (!obstacle) return false;

        const Vector3 way = WayOut(deepest.normal);
        shape_.center -= way * (deepest.distance / Dot(way, deepest.normal));
        remaining_ -= way * std::min(Dot(remaining_, way), 0.0F);
        Note({obstacle->party.collider, deepest.point, deepest.normal});
        return true;
    }

    /// Ground lifts it straight up, so that it does not creep downhill; a wall turns it away level, so that it neither
    /// climbs nor is pressed into the floor.
    Vector3 WayOut(Vector3 normal) const {
        if (normal.y >= leastGroundNormal_) return Vector3::Up();
        if (normal.y <= -leastGroundNormal_) return normal;
        return Vector3(normal.x, 0, normal.z).Normalized();
    }

    void Note(const ControllerHit& hit) {
        for (const ControllerHit& known : Hits()) {
            if (known.collider == hit.collider) return;
        }
        if (hitCount_ < kMostHits) hits_[hitCount_++] = hit;
    }

    Physics::Space& space_;
    Proxy& self_;
    Physics::Shape shape_;
    float leastGroundNormal_;
    Vector3 remaining_;
    bool onGround_ = false;
    std::array<ControllerHit, kMostHits> hits_;
    std::size_t hitCount_ = 0;
};

}  // namespace

void CharacterController::Move(Vector3 motion) {
    Physics::Finite(motion);
    if (!ActiveProxy()) return;
    auto& space = Loop::Service<Physics::Space>();
    space.Flush();

    Walk walk(space, *ActiveProxy(), slopeLimit);
    walk.Go(motion);
    grounded_ = walk.IsOnGround() && motion.y <= 0;
    GetTransform().SetPosition(GetTransform().Position() + walk.Displacement());

    for (const ControllerHit& hit : walk.Hits()) {
        ForEachActiveBehaviour(Owner(), [&hit](Behaviour& behaviour) {
            if (hit.collider) behaviour.OnControllerHit(hit);
        });
    }
}

void CharacterController::OnDeactivate() {
    CapsuleCollider::OnDeactivate();
    grounded_ = false;
}

void CharacterController::Describe(Core::TypeBuilder<CharacterController>& type) {
    type.Name("Engine.CharacterController").Base<CapsuleCollider>();
    type.Field("slopeLimit", &CharacterController::slopeLimit);
}
REGISTER_TYPE(CharacterController);

}  // namespace Engine
