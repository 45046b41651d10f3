/*
 * Draws a sprite as one textured rectangle in its object's space and reports the world bounds of
 * that same rectangle.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/view.h"

namespace Engine {

Bounds SpriteRenderer::WorldBounds() const {
    // Without a sprite the bounds have no size but still follow the object.
    const Rect rect = sprite ? sprite->LocalRect() : Rect();
    return Bounds{Vector3(rect.Center()), Vector3(rect.Size())}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(View& view) const {
    if (!sprite) return;
    view.BeginFlat(sprite->texture.get(), GetTransform().LocalToWorld()).AddRect(sprite->LocalRect(), sprite->UvRect());
}

void SpriteRenderer::Describe(Core::TypeBuilder<SpriteRenderer>& type) {
    type.Name("Engine.SpriteRenderer").Base<Renderer>().Field("sprite", &SpriteRenderer::sprite);
}
REGISTER_TYPE(SpriteRenderer);

}  // namespace Engine
