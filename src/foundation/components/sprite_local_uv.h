#pragma once

#include "platform/canvas/image.h"

/// Tells a shader where in an image each vertex lies, whatever part of a texture the sprite takes: `uv2` runs from 0 to
/// 1 across a rectangle with point anchors and a centred pivot.
class SpriteLocalUV : public Engine::MeshEffect {
public:
    /// The one on its object.
    const Engine::Ref<Engine::Image>& image();

    void Reshape(Engine::UiMesh& mesh) override;

    static void Describe(Core::TypeBuilder<SpriteLocalUV>& type);

private:
    Engine::Ref<Engine::Image> _image;
};
