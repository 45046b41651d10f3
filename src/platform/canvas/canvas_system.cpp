/*
 * Flattens the canvas hierarchy into one sorted list of entries and uses it forwards for painting
 * and backwards for pointer hits. Changes only set stale flags; RefreshOrder, which runs before
 * the list is used for layout, hits or painting, collects it anew if needed. Groups and clippers
 * lie in side lists, and entries refer to them by index, so all of these lists must be rebuilt
 * together. Layout builds the meshes, and painting then draws them as they were last built.
 */
#include "platform/canvas/canvas_system.h"

#include <algorithm>
#include <tuple>

#include "platform/canvas/rect_clipper.h"
#include "platform/canvas/ui_events.h"
#include "platform/canvas/ui_group.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

/// For two transforms of which neither lies within the other.
bool IsEarlierInHierarchy(const Transform& first, const Transform& second) {
    // Climbs to the last ancestor that does not also hold the other transform, so that two
    // siblings are compared. For A/B/C and A/D, these are B and D, by their places in A.
    const auto branchApartFrom = [](const Transform* branch, const Transform& other) {
        while (branch->Parent() && !other.IsWithin(*branch->Parent())) branch = branch->Parent().Get();
        return branch->PlaceInParent();
    };
    return branchApartFrom(&first, second) < branchApartFrom(&second, first);
}

template <class T>
T* ActiveOn(const Transform& transform) {
    T* component = transform.GetComponent<T>().Get();
    return component && component->IsActive() ? component : nullptr;
}

Rect Intersection(Rect a, Rect b) {
    const Vector2 min(std::max(a.x, b.x), std::max(a.y, b.y));
    const Vector2 max(std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y));
    // Rectangles that lie apart give size zero, not a negative one: spans 0 to 10 and 20 to 30
    // give a minimum of 20, a maximum of 10 and a width of 0.
    return {min.x, min.y, std::max(0.0F, max.x - min.x), std::max(0.0F, max.y - min.y)};
}

bool FiltersBlock(const Graphic& graphic, Vector2 screenPoint, const Ref<Camera>& camera) {
    // With no filter on the way up, the graphic blocks. The first filter to answer false settles
    // it, and no further one is asked.
    bool blocks = true;
    for (Transform* at = &graphic.GetTransform(); at && blocks; at = at->Parent().Get()) {
        UiEvents::ForEach<RaycastFilter>(at->Owner(), [&](const RaycastFilter& filter) {
            blocks = blocks && filter.BlocksPoint(screenPoint, camera);
        });
    }
    return blocks;
}

}  // namespace

DrawOrder CanvasSystem::Entry::Order() const {
    return {layer, order, root->camera_ ? root->cameraDistance : 0};
}

CanvasSystem::CanvasSystem() : screenSize_(Screen::Size()) {
    Loop::Current().Schedule(Stage::Layout, [this] { Layout(); });
}

void CanvasSystem::InvalidateOrder() {
    // Without a service there is nothing to mark, as a new one starts with both flags set.
    if (auto* system = Loop::FindService<CanvasSystem>()) system->orderStale_ = true;
}

void CanvasSystem::InvalidateMeshes() {
    if (auto* system = Loop::FindService<CanvasSystem>()) system->meshesStale_ = true;
}

void CanvasSystem::Add(Canvas& canvas) {
    // The bare pointer is kept, so a canvas must be removed before it is destroyed.
    canvases_.push_back(&canvas);
    orderStale_ = true;
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    orderStale_ = true;
}

void CanvasSystem::FitScreen() {
    // Comes first so that roots_ holds the present root canvases.
    RefreshOrder();
    for (Canvas* root : roots_) root->FitScreen();
    // Compares the size before with the size now and stores the latter. Handlers run after the
    // roots have been fitted.
    if (std::exchange(screenSize_, Screen::Size()) != Screen::Size()) onScreenResized.Raise();
}

void CanvasSystem::Layout() {
    FitScreen();
    // The flag is cleared before the building, so a change made by a mesh effect meanwhile is kept
    // for the next layout.
    if (!std::exchange(meshesStale_, false)) return;

    // By index, since a mesh effect may do anything, a raycast that renews the list included.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Graphic& graphic = *entries_[i].graphic;
        try {
            // An earlier graphic's effects may have switched this one off since the list was
            // collected. An exception is reported for its graphic alone, and the rest are still
            // built.
            if (graphic.IsActive()) graphic.CurrentMesh();
        } catch (...) {
            ReportHookError(graphic);
        }
    }
}

void CanvasSystem::RefreshOrder() {
    if (!std::exchange(orderStale_, false)) return;
    // Newly collected graphics may have meshes that are out of date, so the next layout must look
    // at them all.
    meshesStale_ = true;
    roots_.clear();
    entries_.clear();
    groups_.clear();
    clippers_.clear();

    std::copy_if(canvases_.begin(), canvases_.end(), std::back_inserter(roots_), std::mem_fn(&Canvas::IsRoot));
    std::sort(roots_.begin(), roots_.end(),
              [](Canvas* a, Canvas* b) { return IsEarlierInHierarchy(a->GetTransform(), b->GetTransform()); });
    // Roots are collected in hierarchy order because the sequence numbers given out here decide
    // ties later.
    for (const Canvas* root : roots_) Collect(root->GetTransform(), {root, root->sortingLayer_, root->sortingOrder_});

    const auto rank = [](const Entry& entry) {
        const Camera* camera = entry.root->camera_.Get();
        // False sorts before true, so canvases with a camera come before overlay ones, which end
        // up on top. The distance is negated to put the farther first: 10 and 5 become -10 and -5.
        // The sequence is unique, so the unstable sort still gives one fixed result.
        return std::tuple(camera == nullptr, camera ? camera->order : 0, entry.layer, entry.order,
                          -entry.Order().distance, entry.sequence);
    };
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
}

// Goes depth first, parents before children, so that children are drawn over their parents at
// equal sorting. The context is passed by value: what an object changes in it reaches its
// descendants but not its siblings.
void CanvasSystem::Collect(const Transform& transform, Context context) {
    if (!transform.Owner().IsActive()) return;
    if (const Ref<Canvas> canvas = transform.GetComponent<Canvas>()) {
        // An inactive canvas hides everything below it, not just itself.
        if (!canvas->IsActive()) return;
        if (canvas->overrideSorting_) {
            context.layer = canvas->sortingLayer_;
            context.order = canvas->sortingOrder_;
            // A canvas with its own sorting escapes the clippers above it, but stays under the
            // groups above it.
            context.clipper = kNone;
        }
        // A nested canvas without a raycaster keeps the answer of the canvas above.
        if (const auto raycaster = canvas->GetComponent<CanvasRaycaster>())
            context.hasRaycaster = raycaster->IsActive();
    }
    if (const auto* group = ActiveOn<UiGroup>(transform)) {
        // The size before the push is the index of the new link, and the exchange hands the
        // previous index to it as its outer one. A first group gets index 0 and outer kNone; a
        // group nested in it gets 1 and outer 0.
        groups_.push_back({group, std::exchange(context.group, static_cast<int>(groups_.size()))});
    }
    if (const auto* clipper = ActiveOn<RectClipper>(transform)) {
        clippers_.push_back({clipper, std::exchange(context.clipper, static_cast<int>(clippers_.size()))});
    }
    // Comes after the group and clipper, so those on the graphic's own object apply to it too.
    if (auto* graphic = ActiveOn<Graphic>(transform)) entries_.push_back({context, graphic, entries_.size()});
    for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.Child(i), context);
}

std::optional<Rect> CanvasSystem::ClipOf(const Entry& entry) const {
    // Stays empty when no clipper applies, which means unclipped, unlike a rectangle of size zero.
    std::optional<Rect> clip;
    for (int at = entry.clipper; at != kNone; at = clippers_[at].outer) {
        const Rect box = clippers_[at].component->ScreenBox(entry.root->camera_);
        clip = clip ? Intersection(*clip, box) : box;
    }
    return clip;
}

void CanvasSystem::Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    RefreshOrder();
    // A filter may run code that renews the list, so the index is held within its present size. If
    // 5 entries shrink to 2 during the first test, the next one read is entries_[1].
    for (std::size_t i = entries_.size(); i > 0; i = std::min(i - 1, entries_.size())) {
        // A copy, since a reference would dangle if the list were renewed during the test.
        const Entry entry = entries_[i - 1];
        if (Catches(entry, screenPoint)) hits.push_back({entry.graphic->Owner(), entry.root->camera_, entry.Order()});
    }
}

bool CanvasSystem::Catches(const Entry& entry, Vector2 screenPoint) const {
    const Graphic& graphic = *entry.graphic;
    const Ref<Camera>& camera = entry.root->camera_;
    if (!entry.hasRaycaster || !graphic.catchesPointer) return false;
    // A canvas shown through a camera can be hit only while that camera is active and sees the
    // root's layer.
    if (camera && !(camera->IsActive() && camera->visibleLayers.Has(entry.root->Owner().Layer()))) return false;
    if (!graphic.GetUiRect().ContainsScreenPoint(screenPoint, camera)) return false;
    for (int at = entry.group; at != kNone; at = groups_[at].outer) {
        if (!groups_[at].component->catchesPointer) return false;
    }
    const std::optional<Rect> clip = ClipOf(entry);
    // The filters come last: they run foreign code, and are promised points inside the rectangle
    // only.
    return (!clip || clip->Contains(screenPoint)) && FiltersBlock(graphic, screenPoint, camera);
}

void CanvasSystem::PaintThrough(const Camera& camera, FlatList& list) {
    PaintEntries(&camera, list);
}

void CanvasSystem::PaintOverlay(FlatList& list) {
    PaintEntries(nullptr, list);
}

void CanvasSystem::PaintEntries(const Camera* camera, FlatList& list) {
    RefreshOrder();
    for (const Entry& entry : entries_) {
        // A null camera selects the overlay canvases, as their roots have none.
        if (entry.root->camera_.Get() != camera) continue;
        if (camera && !camera->visibleLayers.Has(entry.root->Owner().Layer())) continue;

        const Graphic& graphic = *entry.graphic;
        Color tint = graphic.tint_;
        // Alphas multiply along the chain: a group at 0.5 inside another at 0.5 leaves a quarter.
        for (int at = entry.group; at != kNone; at = groups_[at].outer) tint.a *= groups_[at].component->Alpha();
        if (tint.a <= 0 || graphic.mesh_.IsInvisible()) continue;

        graphic.Paint(graphic.mesh_,
                      {list, entry.Order(), graphic.GetTransform().LocalToWorld(), tint, ClipOf(entry), !camera});
    }
}

}  // namespace Engine
