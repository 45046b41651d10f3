#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/layers.h"
#include "platform/scene/maths/shapes.h"
#include "platform/scene/scene_object.h"

/// Helpers on scene objects. Searches and the operations on a whole sub-tree take in inactive objects too.
namespace Tarn::Util::SceneObjectExtension {

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

/// The object's own T, else that of the nearest ancestor that has one.
template <class T>
Engine::Ref<T> FindComponentInParents(const Engine::SceneObject& object) {
    return object.GetComponentInParents<T>(Engine::Inactive::Include);
}

/// The first T, depth first from the object, whose own object is named `searchName`.
template <class T>
Engine::Ref<T> SearchComponent(const Engine::SceneObject& object, std::string_view searchName) {
    for (const Engine::Ref<T>& component : object.GetComponentsInChildren<T>(Engine::Inactive::Include)) {
        if (component->Owner().Name() == searchName) return component;
    }
    return {};
}

/// Destroys the first T at once, and tells whether there was one.
template <class T>
bool DestroyComponent(Engine::SceneObject& object) {
    const Engine::Ref<T> component = object.GetComponent<T>();
    if (!component) return false;
    Engine::DestroyNow(component);
    return true;
}

bool HasRigidbody(const Engine::SceneObject& object);
bool HasAnimation(const Engine::SceneObject& object);
bool HasAnimator(const Engine::SceneObject& object);

/// Makes a chain of new objects below this one, one for each piece of the path, all at the world's origin.
std::vector<Engine::Ref<Engine::SceneObject>> CreateChild(Engine::SceneObject& object, std::string_view pathName,
                                                          char splitChar = '/');

/// Such as "/A/B/C".
std::string Path(const Engine::SceneObject& object);
Engine::SceneObject& Root(const Engine::SceneObject& object);

/// The number of its ancestors.
int Depth(const Engine::SceneObject& object);

/// Puts it on the mask's highest layer. An empty mask is logged and changes nothing.
void SetLayer(Engine::SceneObject& object, Engine::LayerSet mask);

/// SetLayer on the object and on each object below it, inactive ones too; so an empty mask is logged once for each.
void SetLayerRecursion(Engine::SceneObject& object, Engine::LayerSet mask);
void SetLyaerRecursion(Engine::SceneObject& object, int layerIndex);

/// Whether the mask holds the object's layer. Despite its name, `layerIndex` is the bits of a mask too.
bool ContainLayer(const Engine::SceneObject& object, Engine::LayerSet mask);
bool ContainLayer(const Engine::SceneObject& object, int layerIndex);
bool ContainOneOfLayers(const Engine::SceneObject& object, const std::vector<Engine::LayerSet>& masks);
bool ContainLayers(const Engine::SceneObject& object, const std::vector<Engine::LayerSet>& masks);

void SetTag(Engine::SceneObject& object, const std::string& tag);
void SetTagRecursion(Engine::SceneObject& object, const std::string& tag);

// These three look at the object and, with `includeChildren`, at the active objects below it.

/// The longest ParticleSystemExtension::GetTime; -1 when there is no system, or only looping ones.
float GetParticleTime(const Engine::SceneObject& object, bool includeChildren = true);

/// The longest lifetime of a trail's points; 0 when there is no trail.
float GetTraiRendererTime(const Engine::SceneObject& object, bool includeChildren = true);

/// The GetBounds of the object's renderer, else of its mesh, else a point at its position.
Engine::Bounds GetBounds(const Engine::SceneObject& object, bool includeChildren = true);

}  // namespace Tarn::Util::SceneObjectExtension
