#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Render {

/// Scrolls a texture of a renderer's material. It rests while there is no renderer.
class UVMove : public Engine::Behaviour {
public:
    void OnCreate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<UVMove>& type);

    Engine::Vector2 Speed;  ///< Whole textures per scaled second.
    std::string PropertyName{Engine::Material::kMainTexture};
    Engine::Ref<Engine::Renderer> Renderer;  ///< When unset, the one on its own object.
    bool SharedMaterial = true;              ///< Scrolls all that share the material; else the renderer gets a copy.

private:
    Engine::Vector2 _offset;
};

}  // namespace Tarn::Render
