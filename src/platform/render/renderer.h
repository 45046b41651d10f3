#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/sorting.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

class View;

/// Base of the components that cameras draw. One that overrides OnActivate or OnDeactivate calls these too.
class Renderer : public Component {
public:
    /// The material as it was assigned, "material" in files. Changing its fields changes all that share it.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// A material for this renderer alone: the first call replaces the shared one with a copy.
    const std::shared_ptr<Material>& OwnMaterial();

    /// A box around all that it draws.
    virtual Bounds WorldBounds() const = 0;

    /// Adds what it shows to a camera's view. Called only while drawing is on, and only when its bounds are in sight.
    virtual void Draw(View& view) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;
    static void Describe(Core::TypeBuilder<Renderer>& type);

    Color color = Color::White();  ///< Multiplies the material's, so that renderers can share one and still differ.

    /// The order of flat geometry. Meshes are drawn before all of that, and sort by depth.
    SortingLayer sortingLayer;
    int sortingOrder = 0;

private:
    friend class RenderScene;

    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    std::size_t place_ = 0;  ///< In the list of active renderers.
};

}  // namespace Engine
