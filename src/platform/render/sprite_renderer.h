#pragma once

#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Engine {

/// Draws a sprite, unlit, in its object's x-y plane.
class SpriteRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(View& view) const override;
    static void Describe(Core::TypeBuilder<SpriteRenderer>& type);

    std::shared_ptr<Sprite> sprite;
};

}  // namespace Engine
