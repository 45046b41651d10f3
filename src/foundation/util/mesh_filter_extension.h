#pragma once

#include "platform/render/mesh_renderer.h"

namespace Tarn::Extension::MeshFilterExtension {

/// With children, the box in the world around its position and every mesh on its object and the active objects below.
/// Without, the box of its mesh in the mesh's own coordinates; that throws Core::NullReferenceError when it has none.
Engine::Bounds GetBounds(const Engine::MeshSource& meshFilter, bool includeChildren = true);

}  // namespace Tarn::Extension::MeshFilterExtension
