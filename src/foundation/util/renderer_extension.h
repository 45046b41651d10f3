#pragma once

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Tarn::Util::RendererExtension {

/// Whether its box reaches into the camera's view. Layers and what stands in between do not count.
bool IsVisibleFrom(const Engine::Renderer& renderer, const Engine::Camera& camera);

/// Its box in the world. With children, the box around its position and every renderer on its object and the active
/// objects below.
Engine::Bounds GetBounds(const Engine::Renderer& renderer, bool includeChildren = true);

}  // namespace Tarn::Util::RendererExtension
