#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace Tarn::Async {

/// Fills `instance`, if it is absent, with a T from the scene, else with one on a new hidden object that survives
/// loads.
template <class T>
Engine::Ref<T> FindOrCreateHost(Engine::Ref<T>& instance, const std::string& name) {
    if (!instance) instance = Engine::FindComponent<T>();
    if (!instance) instance = Engine::SceneObject::CreateHost(name, Engine::Hide::kEntirely)->AddComponent<T>();
    return instance;
}

}  // namespace Tarn::Async
