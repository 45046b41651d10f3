/*
 * Casts a few rays down from the object, keeps the landing they find, and draws a soft disc there,
 * tilted to the surface. WorldBounds does the search and Draw uses its result, so the bounds must
 * be asked for first in each frame.
 */
#include "platform/render/blob_shadow.h"

#include "platform/physics/physics.h"
#include "platform/render/view.h"

namespace Engine {
namespace {

constexpr Color kShade{0.1F, 0.05F, 0.2F, 0.45F};
constexpr float kLift = 0.015F;  ///< Keeps it clear of the surface in the depth buffer.
constexpr float kShareAtReach = 0.5F;

/// Where rays start, in radii from the middle. More than one, so that it does not drop through the seams of a floor.
constexpr Vector3 kProbes[] = {{0, 0, 0}, {0, 0, 0.4F}, {0.35F, 0, -0.2F}, {-0.35F, 0, -0.2F}};

}  // namespace

BlobShadow::BlobShadow() {
    color = kShade;
    sortingOrder = -1;
}

std::optional<BlobShadow::Landing> BlobShadow::FindLanding() const {
    const Vector3 origin = GetTransform().Position();
    std::optional<Landing> highest;
    for (const Vector3 probe : kProbes) {
        const Ray down{origin + probe * radius, -Vector3::Up()};
        // Later rays stop a radius short of the best drop, so they win only on a clearly higher
        // surface. With radius 0.3 and a drop of 2, they reach 1.7. At a drop within the radius
        // nothing would be left to search, hence the break below.
        const auto hit = Physics::CastRay(down, highest ? highest->drop - radius : reach, surfaces);
        if (hit) highest = {origin - Vector3::Up() * hit->distance + hit->normal * kLift, hit->normal, hit->distance};
        if (highest && highest->drop <= radius) break;
    }
    return highest;
}

Bounds BlobShadow::WorldBounds() const {
    landing_ = FindLanding();
    if (!landing_) return {GetTransform().Position(), {}};
    return {landing_->center, Vector3::One() * (2 * radius)};
}

void BlobShadow::Draw(View& view) const {
    if (!landing_) return;
    // Scales both size and opacity: with a reach of 12, a drop of 6 gives 0.75.
    const float share = Lerp(1.0F, kShareAtReach, ShareBetween(0, reach, landing_->drop));
    const Quaternion tilt = Quaternion::Between(Vector3::Up(), landing_->normal);
    view.BeginFlat(&View::SoftDisc())
        .AddCard(landing_->center, tilt * Vector3::Right() * (radius * share),
                 tilt * Vector3::Forward() * (radius * share), ByteColor::From(Color::White().WithAlpha(share)));
}

void BlobShadow::Describe(Core::TypeBuilder<BlobShadow>& type) {
    type.Name("Engine.BlobShadow").Base<Renderer>().Field("radius", &BlobShadow::radius);
    type.Field("reach", &BlobShadow::reach).Field("surfaces", &BlobShadow::surfaces);
}
REGISTER_TYPE(BlobShadow);

}  // namespace Engine
