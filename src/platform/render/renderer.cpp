/*
 * Ties a renderer's active time to its place in the scene's list, and lets it share a material
 * until it asks for its own.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_scene.h"

namespace Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // An assigned material counts as shared, so the next OwnMaterial copies it again.
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // Without a material it starts from a default one. Later calls return the same copy, so
    // changes to it last.
    if (!ownsMaterial_) material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
    return material_;
}

void Renderer::OnActivate() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDeactivate() {
    RenderScene::Current().Remove(*this);
}

void Renderer::Describe(Core::TypeBuilder<Renderer>& type) {
    type.Name("Engine.Renderer").Base<Component>();
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    type.Field("color", &Renderer::color);
    type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
}
REGISTER_TYPE(Renderer);

}  // namespace Engine
