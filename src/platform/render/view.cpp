/*
 * Collects what a camera sees into a list of meshes and a list of flat pieces. Gather passes over
 * the renderers, skips those that are on hidden layers, out of the frustum or fully transparent,
 * and lets the others draw themselves. Before each Draw it stores the renderer, its tint and its
 * depth, which AddMesh and BeginFlat then apply; neither may be called before that. Painters come
 * last and write to the flat list directly.
 */
#include "platform/render/view.h"

#include "platform/render/render_scene.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

const SortingGroup* OutermostGroup(const Transform& member) {
    const SortingGroup* outermost = nullptr;
    for (const SortingGroup* group : RenderScene::Current().sortingGroups) {
        const Transform& top = group->GetTransform();
        // Once a group is found, the next must contain that group and not just the member, so the
        // result climbs outward whatever the order of the list. Null when no group contains the
        // member.
        if ((outermost ? outermost->GetTransform() : member).IsWithin(top)) outermost = group;
    }
    return outermost;
}

Texture MakeSoftDisc() {
    constexpr int kSize = 64;
    // Both the radius and the coordinate of the centre: 31.5 lies midway between pixels 0 and 63.
    constexpr float kRadius = (kSize - 1) / 2.0F;
    constexpr float kSolidCore = 0.55F;
    Texture disc(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float out = Distance(Vector2(static_cast<float>(x), static_cast<float>(y)), {kRadius, kRadius});
            const float in = ShareBetween(1, kSolidCore, out / kRadius);
            // A smooth step, level at both ends. At 0.775 of the radius, `in` is (0.775 - 1) /
            // (0.55 - 1) = 0.5, and so is the alpha.
            disc.SetPixel(x, y, ByteColor::From(Color::White().WithAlpha(in * in * (3 - 2 * in))));
        }
    }
    return disc;
}

}  // namespace

void View::Gather(const Camera& camera) {
    meshes_.Clear();
    flats_.Clear();
    camera_ = &camera;
    const Frustum frustum = camera.GetFrustum();
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 forward = camera.GetTransform().Forward();
    const RenderScene& scene = RenderScene::Current();
    for (const Renderer* renderer : scene.Renderers()) {
        if (!camera.visibleLayers.Has(renderer->Owner().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds)) continue;
        renderer_ = renderer;
        tint_ = renderer->color.WithAlpha(renderer->color.a * Presence(bounds));
        depth_ = Dot(bounds.center - eye, forward);
        if (tint_.a > 0) renderer->Draw(*this);
    }
    for (Painter* painter : scene.painters) painter->PaintThrough(camera, flats_);
}

float View::Presence(const Bounds& bounds) const {
    const Cutaway& cutaway = camera_->cutaway;
    if (!cutaway.enabled || !camera_->focus) return 1;
    const Vector3 offset = bounds.center - camera_->focus->Position();
    // How far the underside lies above the cut. A centre 5 above the focus, a size of 2 and a cut
    // height of 3 give 5 - 1 - 3 = 1; with a fade of 4, 0.75 remains.
    const float above = offset.y - bounds.size.y / 2 - cutaway.height;
    if (above <= 0 || Vector2(offset.x, offset.z).Length() > cutaway.radius) return 1;
    // With a fade of 0 the comparison fails, so there is no division by zero and the thing
    // vanishes at once.
    return above < cutaway.fade ? 1 - above / cutaway.fade : 0;
}

void View::AddMesh(const Mesh& mesh, const Matrix4& toWorld, float glow) {
    meshes_.Add(mesh, toWorld, renderer_->SharedMaterial().get(), tint_, glow, depth_);
}

DrawOrder View::OrderOf(const Renderer& renderer, const Camera& camera, float depth) {
    const SortingGroup* group = OutermostGroup(renderer.GetTransform());
    if (!group) return {renderer.sortingLayer, renderer.sortingOrder, depth};
    // Members of a group share its layer, order and distance, so they sort against the outside as
    // one. Their own layer and order go into the fields for the order within the group.
    return {.layer = group->sortingLayer,
            .order = group->sortingOrder,
            .distance = camera.DepthOf(group->GetTransform().Position()),
            .group = group,
            .layerInGroup = renderer.sortingLayer,
            .orderInGroup = renderer.sortingOrder};
}

FlatList& View::BeginFlat(const Texture* texture, const Matrix4& toWorld) {
    flats_.Begin({texture, renderer_->SharedMaterial().get()}, OrderOf(*renderer_, *camera_, depth_), toWorld, tint_);
    return flats_;
}

const Texture& View::SoftDisc() {
    // Built on the first call and kept, so the reference stays valid from frame to frame.
    static const Texture kDisc = MakeSoftDisc();
    return kDisc;
}

}  // namespace Engine
