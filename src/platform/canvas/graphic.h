#pragma once

#include <memory>

#include "platform/canvas/canvas.h"
#include "platform/canvas/ui_mesh.h"
#include "platform/scene/behaviour.h"

namespace Engine {

/// Where a graphic's triangles go, with all that its canvas decides about them.
struct UiPainter {
    /// What is added to `list` from now on is drawn with these, either of which may be null.
    void Use(const Texture* texture, const Material* material) const {
        list.Begin({texture, material, clip}, order, placement, tint);
    }

    FlatList& list;
    DrawOrder order;
    Matrix4 placement;
    Color tint;
    std::optional<Rect> clip;
    bool overlay = true;  ///< Whether `placement` leads to screen pixels.
};

/// Something that a canvas draws in the object's rectangle, and that the pointer can hit there. Its mesh is built again
/// only after a change, once, before the frame is drawn. An object shows one graphic: its first.
///
/// A subclass that overrides OnLoaded, OnActivate or OnDeactivate must call the base.
class Graphic : public WithUiRect<Behaviour> {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }

    /// The alpha of the colour alone.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Multiplies the colour when drawing. This is how a control shows its state without touching the colour.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Null for the plain one.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// Has the mesh built again, effects included.
    void Invalidate();

    /// The mesh with its effects applied, built now if it is out of date.
    const UiMesh& CurrentMesh();

    /// The nearest canvas on or above its object; unset when there is none.
    Ref<Canvas> GetCanvas() const { return GetComponentInParents<Canvas>(Inactive::Include); }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnHierarchyChanged(Transform& moved, bool keptWorldPlacement) override;

    static void Describe(Core::TypeBuilder<Graphic>& type);

    bool catchesPointer = true;  ///< When false, the pointer passes through.

protected:
    /// Fills `mesh`, which arrives empty. By default, with one quad over the rectangle.
    virtual void BuildMesh(UiMesh& mesh);

    /// Null for plain white.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// Hands the finished mesh to the canvas.
    virtual void Paint(const UiMesh& mesh, UiPainter painter) const;

    /// For setters: stores the value and invalidates the mesh, if it is another.
    template <class T>
    void Change(T& setting, std::type_identity_t<T> value) {
        if (setting == value) return;
        setting = std::move(value);
        Invalidate();
    }

private:
    friend class CanvasSystem;

    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
    UiMesh mesh_;
    bool meshStale_ = true;
};

/// Changes the mesh of the graphic on its object each time that is built. The effects of an object run in component
/// order. Disabled ones run too: an effect that should then do nothing tests IsActive.
///
/// A subclass that overrides OnActivate, OnDeactivate or OnTeardown must call the base.
class MeshEffect : public Behaviour {
public:
    virtual void Reshape(UiMesh& mesh) = 0;

    /// Has the graphic's mesh built again.
    void Invalidate() const;

    void OnActivate() override { Invalidate(); }
    void OnDeactivate() override { Invalidate(); }
    void OnTeardown() override { Invalidate(); }

    static void Describe(Core::TypeBuilder<MeshEffect>& type);
};

/// A component with this interface decides where the graphics on and below its object catch the pointer.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;

    /// Asked only for points inside the graphic's rectangle. False lets the pointer through.
    virtual bool BlocksPoint(Vector2 screenPoint, const Ref<Camera>& eventCamera) const = 0;
};

}  // namespace Engine
