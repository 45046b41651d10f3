#pragma once

#include <functional>

#include "platform/scene/scene_object.h"

namespace Vek::Stage::SceneObjectEx {

/// Clones `count` copies under `parent`, in a row along `rigth` that is centred on the world position `center`, with
/// `space` world units between neighbours. The first copy is the one furthest along `rigth`.
void CreatRow(const Core::Ref<Engine::SceneObject>& template_, Engine::Vector3 center, Engine::Vector3 rigth,
              const Core::Ref<Engine::Transform>& parent, int count, float space,
              const std::function<void(Engine::SceneObject&)>& onCreat = {});

}  // namespace Vek::Stage::SceneObjectEx
