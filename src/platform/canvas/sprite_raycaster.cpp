/*
 * Finds the sprites under a screen point for the camera on the same object, and merges them into a
 * list of hits that may already hold others. While active, the component is listed with the
 * PointerRouter. Each sprite is tested by IsUnder against its rectangle, and Covers decides where
 * it goes in the list.
 */
#include "platform/canvas/sprite_raycaster.h"

#include <algorithm>

#include "platform/canvas/pointer_router.h"
#include "platform/canvas/ui_rect.h"
#include "platform/render/render_scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/view.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

bool IsUnder(Vector2 screenPoint, const Ref<Camera>& camera, const SpriteRenderer& renderer) {
    if (!renderer.sprite || !camera->visibleLayers.Has(renderer.Owner().Layer())) return false;
    const std::optional<Vector2> local = ScreenToPlane(screenPoint, camera, renderer.GetTransform());
    if (!local || !renderer.sprite->LocalRect().Contains(*local)) return false;
    // The depth is taken at the point that was hit, since a tilted sprite can lie partly outside
    // the clip planes.
    const float depth = camera->DepthOf(renderer.GetTransform().PointToWorld(Vector3(*local)));
    return depth >= camera->nearPlane && depth <= camera->farPlane;
}

// Hits without a camera are on an overlay and stay in front. Between cameras the higher order
// wins, and on a tie the earlier hit stays in front; within one camera a tie puts the new sprite
// in front.
bool Covers(const PointerHit& sprite, const PointerHit& other) {
    if (!other.camera) return false;
    if (other.camera != sprite.camera) return sprite.camera->order > other.camera->order;
    return !sprite.order.IsBefore(other.order);
}

}  // namespace

void SpriteRaycaster::Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) const {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->IsActive()) return;
    for (const Renderer* renderer : RenderScene::Current().Renderers()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        if (!sprite || !IsUnder(screenPoint, camera, *sprite)) continue;
        const float depth = camera->DepthOf(sprite->WorldBounds().center);
        const PointerHit hit{sprite->Owner(), camera, View::OrderOf(*sprite, *camera, depth)};
        // Inserting before the first hit that it covers, or at the end if there is none, keeps the
        // list in order without sorting again.
        hits.insert(std::find_if(hits.begin(), hits.end(), [&](const PointerHit& other) { return Covers(hit, other); }),
                    hit);
    }
}

void SpriteRaycaster::OnActivate() {
    Loop::Service<PointerRouter>().spriteRaycasters.push_back(this);
}

void SpriteRaycaster::OnDeactivate() {
    std::erase(Loop::Service<PointerRouter>().spriteRaycasters, this);
}

void SpriteRaycaster::Describe(Core::TypeBuilder<SpriteRaycaster>& type) {
    type.Name("Engine.SpriteRaycaster").Base<Component>();
}
REGISTER_TYPE(SpriteRaycaster);

}  // namespace Engine
