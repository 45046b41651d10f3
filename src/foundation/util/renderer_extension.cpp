#include "foundation/util/renderer_extension.h"

namespace Tarn::Util::RendererExtension {

using Engine::Bounds;
using Engine::Renderer;

bool IsVisibleFrom(const Renderer& renderer, const Engine::Camera& camera) {
    return camera.GetFrustum().Touches(renderer.WorldBounds());
}

Bounds GetBounds(const Renderer& renderer, bool includeChildren) {
    if (!includeChildren) return renderer.WorldBounds();
    Bounds bounds{renderer.GetTransform().Position(), {}};
    for (const Engine::Ref<Renderer>& part : renderer.GetComponentsInChildren<Renderer>()) {
        bounds.Enclose(part->WorldBounds());
    }
    return bounds;
}

}  // namespace Tarn::Util::RendererExtension
