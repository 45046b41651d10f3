#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

/// Built-in resources, remembered by path alone for as long as the loop lives. What a path gave when it was first asked
/// for is what it keeps giving: nothing, if that was missing or is not of the type asked for now.
namespace Res {

/// An asset is shared; the root of a template, or a component on that, is watched.
template <class T>
using Handle = std::conditional_t<std::is_base_of_v<Engine::Asset, T>, std::shared_ptr<T>, Core::Ref<T>>;

/// What is remembered for `path`, which is loaded as a `type` the first time.
const Core::Value& Cached(const std::string& path, const Core::Type& type);

template <class T>
Handle<T> Load(const std::string& path) {
    const Core::Value& object = Cached(path, Core::TypeOf<T>());
    return object.Is<T>() ? object.As<Handle<T>>() : nullptr;
}

/// A clone of the template under `parent`; unset when there is no such template.
template <class T = Engine::SceneObject>
Core::Ref<T> Instantiate(const std::string& path, const Core::Ref<Engine::Transform>& parent) {
    const Core::Ref<T> original = Load<T>(path);
    return original ? Engine::Clone(original, parent) : nullptr;
}

}  // namespace Res
