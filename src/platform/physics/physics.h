#pragma once

#include <optional>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

/// Questions to the 3D world. They see the solid, active colliders on the given layers, where their transforms are now.
namespace Engine::Physics {

inline constexpr Vector3 kGravity{0, -9.81F, 0};

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The first surface along the ray. A collider that the ray starts inside is passed over.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerSet layers = LayerSet::All());

/// Whether anything lies within `radius` of the line from `from` to `to`.
bool TouchesCapsule(Vector3 from, Vector3 to, float radius, LayerSet layers = LayerSet::All());

}  // namespace Engine::Physics
