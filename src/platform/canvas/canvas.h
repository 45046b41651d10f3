#pragma once

#include <optional>

#include "platform/canvas/ui_rect.h"
#include "platform/render/sorting.h"

namespace Engine {

/// Draws the graphics on and below its object, in hierarchy order, in as few batches as their textures allow.
///
/// A root canvas covers the screen and drives its own rectangle and transform. Without a camera it is an overlay, drawn
/// over everything else, and its world units are screen pixels. With one it stands in front of that camera and is
/// sorted among the camera's sprites and particles.
///
/// A canvas inside another is drawn in its turn, or by its own layer and order if it overrides sorting. Disabling a
/// canvas hides what is below it.
class Canvas final : public WithUiRect<Component> {
public:
    /// The outermost canvas around it, or itself.
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    /// The root's camera, through which screen points are converted; unset for an overlay.
    Ref<Camera> EventCamera() const;
    void SetCamera(const Ref<Camera>& camera);

    /// Screen pixels to a canvas unit: what the root's ScreenFit says, else 1.
    float ScaleFactor() const;

    bool OverridesSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides);

    /// Those in force: a nested canvas that does not override sorting answers with those of the one around it.
    /// Higher orders are drawn later, and equal ones in hierarchy order.
    SortingLayer GetSortingLayer() const;
    int SortingOrder() const;
    void SetSortingLayer(SortingLayer layer);
    void SetSortingOrder(int order);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnHierarchyChanged(Transform& moved, bool keptWorldPlacement) override;

    static void Describe(Core::TypeBuilder<Canvas>& type);

    float cameraDistance = 1;  ///< World units in front of the camera.

    /// Bits that name the further vertex data that its materials read. Every batch carries all of it regardless.
    int shaderChannels = 0;

private:
    friend class CanvasSystem;

    /// What a root's rectangle and scale were before the screen took them over.
    struct OwnPlacement {
        Vector2 offset;
        Vector2 extraSize;
        Vector3 scale;
    };

    const Canvas* Enclosing() const;
    const Canvas& SortingSource() const;
    void FitScreen();

    Ref<Camera> camera_;
    bool overrideSorting_ = false;
    SortingLayer sortingLayer_;
    int sortingOrder_ = 0;
    std::optional<OwnPlacement> own_;
    float fittedScale_ = 0;
};

/// Beside a root canvas: scales it so that the design size just fits the screen. On a screen of another shape the
/// canvas is larger than the design along one axis, never smaller.
class ScreenFit final : public Component {
public:
    float ScaleFor(Vector2 screenSize) const;

    static void Describe(Core::TypeBuilder<ScreenFit>& type);

    Vector2 designSize{1280, 720};
    Vector2 portraitSize{720, 1280};  ///< The design size while the screen is taller than wide.
};

/// Beside a canvas: lets the pointer hit its graphics, and those of nested canvases that have no raycaster themselves.
class CanvasRaycaster final : public Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<CanvasRaycaster>& type);
};

}  // namespace Engine
