/*
 * Keeps a transform's position equal to an origin, derived from the parent's rectangle and the
 * anchors, plus an offset. Most setters store a value and call Arrange, which recomputes size and
 * origin, moves the transform and hands a changed rectangle down to the children. Before OnLoaded,
 * Arrange does nothing, so values are only stored. Two free functions convert between screen
 * points and planes.
 */
#include "platform/canvas/ui_rect.h"

#include "platform/canvas/graphic.h"
#include "platform/render/camera.h"
#include "platform/render/quad.h"

namespace Engine {

void UiRect::SetAnchorMin(Vector2 anchor) {
    Change(anchorMin_, anchor);
}

void UiRect::SetAnchorMax(Vector2 anchor) {
    Change(anchorMax_, anchor);
}

void UiRect::SetAnchor(Vector2 anchor) {
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
}

// With no extra size and no offset, the pivot falls on the matching point of the parent, so the
// cover is exact for any pivot.
void UiRect::Stretch() {
    SetAnchorMin({});
    SetAnchorMax(Vector2::One());
    SetExtraSize({});
    SetOffset({});
}

void UiRect::SetPivot(Vector2 pivot) {
    Change(pivot_, pivot);
}

Vector2 UiRect::Offset() const {
    const Vector2 position = GetTransform().LocalPosition().XY();
    if (!loaded_) return offset_.value_or(position);

    // The stored value is exact, but only holds until something moves the transform.
    return position == origin_ + *offset_ ? *offset_ : position - origin_;
}

void UiRect::SetOffset(Vector2 offset) {
    // Kept even before loading, so that OnLoaded prefers it to the transform's position.
    offset_ = offset;
    if (loaded_) Place(offset);
}

void UiRect::SetExtraSize(Vector2 size) {
    Change(extraSize_, size);
}

void UiRect::SetSize(Vector2 size) {
    // Stored as the difference from the span: in a parent 200 wide with anchors at 0.25 and 0.75
    // the span is 100, so a width of 150 becomes an extra 50.
    SetExtraSize(size - AnchorSpan().Size());
}

void UiRect::SetWidth(float width) {
    SetExtraSize({width - AnchorSpan().width, extraSize_.y});
}

void UiRect::SetHeight(float height) {
    SetExtraSize({extraSize_.x, height - AnchorSpan().height});
}

std::array<Vector3, 4> UiRect::LocalCorners() const {
    const std::array<Vector2, 4> flat = CornersOf(LocalRect());
    return {Vector3(flat[0]), Vector3(flat[1]), Vector3(flat[2]), Vector3(flat[3])};
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners) corner = GetTransform().PointToWorld(corner);
    return corners;
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint, const Ref<Camera>& camera) const {
    return ScreenToPlane(screenPoint, camera, GetTransform());
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    return local && LocalRect().Contains(*local);
}

Vector2 UiRect::ScreenPosition(const Ref<Camera>& camera) const {
    return CanvasToScreen(GetTransform().Position(), camera);
}

Ref<UiRect> UiRect::Parent() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponent<UiRect>() : Ref<UiRect>();
}

void UiRect::OnLoaded() {
    // Fixes the offset while loaded_ is still false: the one that was set, or else the transform's
    // position.
    SetOffset(Offset());
    loaded_ = true;
    // Must come before Arrange, which asks Offset() again. With the transform not yet moved, a set
    // offset would lose to the old position.
    Place(*offset_);
    Arrange();
}

void UiRect::OnHierarchyChanged(Transform& moved, bool keptWorldPlacement) {
    if (&moved != &GetTransform() || !loaded_) return;
    // The local position already belongs to the new parent, so measuring from the new origin lets
    // Arrange derive a new offset and leave the object where it is: position 80 with origin 50
    // gives 30. Otherwise the old origin stays, the old offset survives, and the rectangle moves
    // to its new anchors.
    if (keptWorldPlacement) origin_ = PointAt(AnchorSpan(), pivot_);
    Arrange();
}

void UiRect::Change(Vector2& setting, Vector2 value) {
    if (setting == value) return;
    setting = value;
    Arrange();
}

void UiRect::Arrange() {
    if (!loaded_) return;
    // Read before origin_ changes, because a position moved from outside is measured from the old
    // origin.
    const Vector2 offset = Offset();
    const Rect span = AnchorSpan();
    size_ = span.Size() + extraSize_;
    origin_ = PointAt(span, pivot_);
    Place(offset);

    // Children are fitted to this rectangle in its own space, so a mere move ends here. A new size
    // or pivot goes on down the tree.
    if (LocalRect() == arranged_) return;
    arranged_ = LocalRect();
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->Invalidate();
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        if (const Ref<UiRect> child = GetTransform().Child(i).GetComponent<UiRect>()) child->Arrange();
    }
}

void UiRect::Place(Vector2 offset) {
    offset_ = offset;
    Transform& transform = GetTransform();
    // Depth is not part of the layout, so z is carried over.
    const Vector3 position(origin_ + offset, transform.LocalPosition().z);
    if (position != transform.LocalPosition()) transform.SetLocalPosition(position);
}

// The span is in the parent's own space, as the local position is: a parent 200 wide with a
// centred pivot runs from -100 to 100, and anchors at 0.25 and 0.75 give -50 to 50.
Rect UiRect::AnchorSpan() const {
    const Ref<UiRect> parent = Parent();
    return parent ? PartOf(parent->LocalRect(), Rect::FromCorners(anchorMin_, anchorMax_)) : Rect();
}

void UiRect::Describe(Core::TypeBuilder<UiRect>& type) {
    type.Name("Engine.UiRect").Base<Component>();
    type.Property("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin);
    type.Property("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax);
    type.Property("pivot", &UiRect::Pivot, &UiRect::SetPivot);
    type.Property("offset", &UiRect::Offset, &UiRect::SetOffset);
    type.Property("size", &UiRect::ExtraSize, &UiRect::SetExtraSize);
    type.WriteOnlyProperty<Vector2>("anchor", &UiRect::SetAnchor);
    type.WriteOnlyProperty<bool>("stretch", [](UiRect& rect, bool stretch) {
        if (stretch) rect.Stretch();
    });
}
REGISTER_TYPE(UiRect);

std::optional<Vector2> ScreenToPlane(Vector2 screenPoint, const Ref<Camera>& camera, const Transform& plane) {
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{Vector3(screenPoint), Vector3::Forward()};
    const Matrix4& toWorld = plane.LocalToWorld();
    const Vector3 right = toWorld.columns[0].XYZ();
    const Vector3 up = toWorld.columns[1].XYZ();

    // Solved along the two axes alone, since a rectangle is still there when its scale along z is zero.
    const float volume = Dot(Cross(right, up), ray.direction);
    // The ray runs parallel to the plane, or the scale along x or y is zero.
    if (volume == 0) return std::nullopt;
    const Vector3 fromPivot = ray.origin - toWorld.Translation();
    // Cramer's rule, with the distance along the ray cancelled out. For right (2, 0, 0), up (0, 1,
    // 0) and direction (0, 0, 1) the volume is 2, and a point 8 to the right and 3 up gives (8, 6)
    // / 2 = (4, 3).
    return Vector2(Dot(Cross(fromPivot, up), ray.direction), Dot(Cross(right, fromPivot), ray.direction)) / volume;
}

Vector2 CanvasToScreen(Vector3 world, const Ref<Camera>& camera) {
    return (camera ? camera->WorldToScreen(world) : world).XY();
}

}  // namespace Engine
