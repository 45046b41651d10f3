#include "ui/widgets/shadow_image.h"

namespace {

constexpr std::array<Engine::Vector2, 4> kCornerSigns{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

}  // namespace

void ShadowImage::Reshape(Engine::UiMesh& mesh) {
    if (mesh.vertices.size() < kCornerSigns.size()) return;
    const Engine::Vector2 extent = GetUiRect().ExtraSize() * GetTransform().LocalScale().XY();
    for (std::size_t i = 0; i < kCornerSigns.size(); ++i) mesh.vertices[i].uv2 = extent * kCornerSigns[i];
}

void ShadowImage::Describe(Core::TypeBuilder<ShadowImage>& type) {
    type.Name("ShadowImage").Base<MeshEffect>();
}
REGISTER_TYPE(ShadowImage);
