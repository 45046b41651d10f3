#pragma once

#include "platform/render/sprite_renderer.h"

/// Each replaces one channel of the renderer's colour. Nothing is clamped.
namespace Tarn::Util::SpriteRenderExtension {

inline void SetColorR(Engine::SpriteRenderer& renderer, float r) {
    renderer.color.r = r;
}
inline void SetColorG(Engine::SpriteRenderer& renderer, float g) {
    renderer.color.g = g;
}
inline void SetColorB(Engine::SpriteRenderer& renderer, float b) {
    renderer.color.b = b;
}
inline void SetColorA(Engine::SpriteRenderer& renderer, float a) {
    renderer.color.a = a;
}

}  // namespace Tarn::Util::SpriteRenderExtension
