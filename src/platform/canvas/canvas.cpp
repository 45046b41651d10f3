/*
 * Works out which canvas decides for a nested one, and makes a root canvas fill the screen.
 * Questions travel up the enclosing canvases: to the root for camera and scale, and to the nearest
 * one that overrides sorting, else the root, for layer and order. Activation, a new camera and a
 * change of hierarchy lead to FitScreen, which writes the root's rectangle and transform. Whatever
 * may change the drawing order also invalidates the order that CanvasSystem keeps.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>

#include "platform/canvas/canvas_system.h"
#include "platform/canvas/pointer_router.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace Engine {

const Canvas* Canvas::Enclosing() const {
    const Ref<Transform> parent = GetTransform().Parent();
    // The search starts at the parent, so a canvas never finds itself, and it counts inactive
    // canvases too.
    return parent ? parent->GetComponentInParents<Canvas>(Inactive::Include).Get() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* enclosing = Enclosing();
    return enclosing ? enclosing->Root() : *this;
}

const Canvas& Canvas::SortingSource() const {
    const Canvas* enclosing = overrideSorting_ ? nullptr : Enclosing();
    return enclosing ? enclosing->SortingSource() : *this;
}

Ref<Camera> Canvas::EventCamera() const {
    return Root().camera_;
}

void Canvas::SetCamera(const Ref<Camera>& camera) {
    camera_ = camera;
    CanvasSystem::InvalidateOrder();
    if (IsActive()) FitScreen();
}

float Canvas::ScaleFactor() const {
    const Ref<ScreenFit> scaler = Root().GetComponent<ScreenFit>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::SetOverrideSorting(bool overrides) {
    overrideSorting_ = overrides;
    CanvasSystem::InvalidateOrder();
}

SortingLayer Canvas::GetSortingLayer() const {
    return SortingSource().sortingLayer_;
}

int Canvas::SortingOrder() const {
    return SortingSource().sortingOrder_;
}

void Canvas::SetSortingLayer(SortingLayer layer) {
    sortingLayer_ = layer;
    CanvasSystem::InvalidateOrder();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    CanvasSystem::InvalidateOrder();
}

void Canvas::OnActivate() {
    Loop::Service<CanvasSystem>().Add(*this);
    FitScreen();
}

void Canvas::OnDeactivate() {
    // Unlike OnActivate, this copes with there being no CanvasSystem, in which case there is
    // nothing to leave.
    if (auto* system = Loop::FindService<CanvasSystem>()) system->Remove(*this);
}

void Canvas::OnHierarchyChanged(Transform& /*moved*/, bool /*keptWorldPlacement*/) {
    CanvasSystem::InvalidateOrder();
    // A canvas that was fitted as a root and now sits inside another gets its own size, offset and
    // scale back. Clearing own_ lets it record them afresh should it become a root again.
    if (own_ && !IsRoot()) {
        GetUiRect().SetExtraSize(own_->extraSize);
        GetUiRect().SetOffset(own_->offset);
        GetTransform().SetLocalScale(own_->scale);
        own_.reset();
    }
    if (IsActive()) FitScreen();
}

void Canvas::FitScreen() {
    if (!IsRoot()) return;
    UiRect& rect = GetUiRect();
    Transform& transform = GetTransform();
    // Recorded on the first fit only, as later ones would find the values that the screen imposed.
    if (!own_) own_ = {rect.Offset(), rect.ExtraSize(), transform.LocalScale()};

    const float factor = ScaleFactor();
    // fittedScale_ starts at 0, so the first fit at any other factor invalidates the graphics as
    // well.
    if (std::exchange(fittedScale_, factor) != factor) {
        for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) graphic->Invalidate();
    }
    // Has to come before the scale for a camera is worked out below, which divides by the new
    // height.
    rect.SetSize(Screen::Size() / factor);

    // For an overlay, a pivot of (0.5, 0.5) on a screen of 1920 by 1080 gives the position (960,
    // 540).
    Vector3 position(Screen::Size() * rect.Pivot());
    Quaternion rotation;
    float scale = factor;
    if (camera_) {
        const auto inView = [&](Vector2 point) { return camera_->ViewportToWorld(Vector3(point, cameraDistance)); };
        position = inView(rect.Pivot());
        rotation = camera_->GetTransform().Rotation();
        // The height of the view at cameraDistance, shared among the canvas's units: 10 world
        // units over a height of 720 give a scale of about 0.0139.
        scale = Distance(inView({0, 0}), inView({0, 1})) / rect.Size().y;
    }

    // Writing even the same values would have every transform below worked out again.
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    if (transform.LocalScale() != Vector3::One() * scale) transform.SetLocalScale(Vector3::One() * scale);
}

void Canvas::Describe(Core::TypeBuilder<Canvas>& type) {
    type.Name("Engine.Canvas").Base<Component>();
    type.Property(
        "camera", [](Canvas& canvas) { return canvas.camera_; }, &Canvas::SetCamera);
    type.Field("cameraDistance", &Canvas::cameraDistance).Field("shaderChannels", &Canvas::shaderChannels);
    type.Property("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverrideSorting);
    // This and sortingOrder read the canvas's own values; GetSortingLayer and SortingOrder would
    // answer for a nested canvas with those of another.
    type.Property(
        "sortingLayer", [](Canvas& canvas) { return canvas.sortingLayer_; }, &Canvas::SetSortingLayer);
    type.Property(
        "sortingOrder", [](Canvas& canvas) { return canvas.sortingOrder_; }, &Canvas::SetSortingOrder);
}
REGISTER_TYPE(Canvas);

float ScreenFit::ScaleFor(Vector2 screenSize) const {
    const Vector2 design = screenSize.y > screenSize.x ? portraitSize : designSize;
    // Put as a negation so that a size that is not a number also ends up at 1, along with zero and
    // negative ones.
    if (!(design.x > 0 && design.y > 0)) return 1;
    // The smaller ratio wins, so the whole design stays visible: 1920 by 1200 against 1280 by 720
    // gives 1.5 rather than 1.67, and a canvas of 1280 by 800 units.
    return std::min(screenSize.x / design.x, screenSize.y / design.y);
}

void ScreenFit::Describe(Core::TypeBuilder<ScreenFit>& type) {
    type.Name("Engine.ScreenFit").Base<Component>();
    type.Field("designSize", &ScreenFit::designSize).Field("portraitSize", &ScreenFit::portraitSize);
}
REGISTER_TYPE(ScreenFit);

void CanvasRaycaster::OnActivate() {
    // The router itself is not used here; the call is made only for its effect on the loop.
    Loop::Service<PointerRouter>();
    CanvasSystem::InvalidateOrder();
}

void CanvasRaycaster::OnDeactivate() {
    CanvasSystem::InvalidateOrder();
}

void CanvasRaycaster::Describe(Core::TypeBuilder<CanvasRaycaster>& type) {
    type.Name("Engine.CanvasRaycaster").Base<Component>();
}
REGISTER_TYPE(CanvasRaycaster);

}  // namespace Engine
