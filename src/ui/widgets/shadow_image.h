#pragma once

#include "platform/canvas/graphic.h"

/// Writes the scaled size of the graphic, signed by corner, into `uv2` of its first quad, so that a shader can shape a
/// shadow in canvas units. It does so even while it is disabled.
class ShadowImage : public Engine::WithUiRect<Engine::MeshEffect> {
public:
    void Reshape(Engine::UiMesh& mesh) override;

    static void Describe(Core::TypeBuilder<ShadowImage>& type);
};
