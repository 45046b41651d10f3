/*
 * Keeps the active renderers in an unordered array, where each stores its own index, so that
 * leaving needs no search.
 */
#include "platform/render/render_scene.h"

#include "platform/render/renderer.h"
#include "platform/scene/loop.h"

namespace Engine {

RenderScene& RenderScene::Current() {
    return Loop::Service<RenderScene>();
}

void RenderScene::Add(Renderer& renderer) {
    renderer.place_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    // The last renderer fills the gap and must learn its new index: removing A from A, B, C leaves
    // C, B.
    renderers_.back()->place_ = renderer.place_;
    renderers_[renderer.place_] = renderers_.back();
    renderers_.pop_back();
}

}  // namespace Engine
