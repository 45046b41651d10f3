/*
 * Writes each vertex's relative place in the image's rectangle into `uv2` when the mesh is
 * reshaped; the Image is looked up on first use and kept.
 */
#include "foundation/components/sprite_local_uv.h"

namespace {

/// Without a size there is only the middle.
float ShareOf(float position, float size) {
    // Positions count from the middle: with a size of 200, -100 gives 0, 0 gives 0.5 and 100 gives
    // 1.
    return size != 0 ? position / size + 0.5F : 0.5F;
}

}  // namespace

const Engine::Ref<Engine::Image>& SpriteLocalUV::image() {
    if (!_image) _image = GetComponent<Engine::Image>();
    return _image;
}

void SpriteLocalUV::Reshape(Engine::UiMesh& mesh) {
    const Engine::Vector2 size = image()->GetUiRect().ExtraSize();
    for (Engine::FlatVertex& vertex : mesh.vertices) {
        vertex.uv2 = {ShareOf(vertex.position.x, size.x), ShareOf(vertex.position.y, size.y)};
    }
}

void SpriteLocalUV::Describe(Core::TypeBuilder<SpriteLocalUV>& type) {
    type.Name("SpriteLocalUV").Base<MeshEffect>();
}
REGISTER_TYPE(SpriteLocalUV);
