#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Engine {

/// What gives an object its shape: a MeshRenderer or a MeshHolder. GetComponent finds either as this.
class MeshSource {
public:
    virtual ~MeshSource() = default;

    std::shared_ptr<Mesh> mesh;
};

/// A shape that is not drawn.
class MeshHolder : public Component, public MeshSource {
public:
    static void Describe(Core::TypeBuilder<MeshHolder>& type);
};

/// Draws a mesh, lit by the scene's Atmosphere. Without a material it is plain `color`.
class MeshRenderer : public Renderer, public MeshSource {
public:
    Bounds WorldBounds() const override;
    void Draw(View& view) const override;
    static void Describe(Core::TypeBuilder<MeshRenderer>& type);

    float glow = 0;  ///< Added to the material's: at 1 it shows its full colour in any light, as a lamp does.
};

}  // namespace Engine
