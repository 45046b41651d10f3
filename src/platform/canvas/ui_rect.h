#pragma once

#include <array>
#include <optional>

#include "platform/scene/maths/shapes.h"
#include "platform/scene/scene_object.h"

namespace Engine {

class Camera;

/// A rectangle that hangs in the rectangle of its parent object and follows it when that is resized.
///
/// The two anchors are points of the parent, from (0, 0) at its lower left to (1, 1). The rectangle is as large as the
/// span between them plus ExtraSize, and its pivot lies at Offset from the matching point of that span. The pivot is
/// the origin of the object's Transform: moving either one moves the other. Every change takes effect inside the call.
class UiRect final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);

    /// Puts both anchors on one point, so that ExtraSize is the whole size.
    void SetAnchor(Vector2 anchor);

    /// Covers the parent exactly.
    void Stretch();

    /// From (0, 0) at its own lower left to (1, 1).
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);

    /// The position relative to the anchors.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset);

    /// The size relative to the anchors; "size" in files.
    Vector2 ExtraSize() const { return extraSize_; }
    void SetExtraSize(Vector2 size);

    /// The actual size. Setting it keeps the anchors.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// In the object's own space.
    Rect LocalRect() const { return Rect::FromCorners(-pivot_ * size_, (Vector2::One() - pivot_) * size_); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    /// Where a screen point meets the rectangle's plane, in its own space; none when it is flattened or seen edge-on.
    /// `camera` is Canvas::EventCamera, which is unset for an overlay.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Ref<Camera>& camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const;

    /// Where the pivot is on the screen.
    Vector2 ScreenPosition(const Ref<Camera>& camera) const;

    /// The rectangle of the parent object; unset when it has none.
    Ref<UiRect> Parent() const;

    void OnLoaded() override;
    void OnHierarchyChanged(Transform& moved, bool keptWorldPlacement) override;

    static void Describe(Core::TypeBuilder<UiRect>& type);

private:
    void Change(Vector2& setting, Vector2 value);
    void Arrange();
    void Place(Vector2 offset);
    Rect AnchorSpan() const;

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 extraSize_{100, 100};
    std::optional<Vector2> offset_;  ///< Until it is set, the transform's position stands in.
    Vector2 origin_;                 ///< What the offset is measured from, in the parent's space.
    Vector2 size_ = extraSize_;
    Rect arranged_;  ///< The rectangle that the children were last fitted to.
    bool loaded_ = false;
};

/// Where a screen point meets the x-y plane of a transform, in the space of that; none when it does not.
std::optional<Vector2> ScreenToPlane(Vector2 screenPoint, const Ref<Camera>& camera, const Transform& plane);

/// Where a point of a canvas is on the screen. Without a camera, that is the point itself.
Vector2 CanvasToScreen(Vector3 world, const Ref<Camera>& camera);

/// Base of the components that need a UiRect. It adds one to an object that has none.
template <class Base>
class WithUiRect : public Base {
public:
    UiRect& GetUiRect() const {
        if (!rect_) rect_ = this->Owner().template GetOrAddComponent<UiRect>();
        return *rect_;
    }

    void OnLoaded() override {
        GetUiRect();
        loaded_ = true;
    }

protected:
    /// False while a file or a clone is still setting the fields, when a setter should only store its value.
    bool IsLoaded() const { return loaded_; }

private:
    bool loaded_ = false;
    mutable Ref<UiRect> rect_;
};

}  // namespace Engine
