#include "foundation/util/scene_object_extension.h"

#include <algorithm>

#include "foundation/util/layer_util.h"
#include "foundation/util/mesh_filter_extension.h"
#include "foundation/util/particle_system_extension.h"
#include "foundation/util/renderer_extension.h"
#include "foundation/util/transform_extension.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/core/text.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/trail_renderer.h"

namespace Tarn::Util::SceneObjectExtension {
namespace {

using Engine::LayerSet;
using Engine::Ref;
using Engine::SceneObject;

template <class Change>
void ChangeTree(const SceneObject& top, Change change) {
    for (const auto& transform : top.GetComponentsInChildren<Engine::Transform>(Engine::Inactive::Include)) {
        if (transform) change(transform->Owner());
    }
}

/// The greatest `timeOf` among the Ts in question, and at least `none`.
template <class T, class TimeOf>
float LongestTime(const SceneObject& object, bool includeChildren, float none, TimeOf timeOf) {
    if (!includeChildren) {
        const Ref<T> own = object.GetComponent<T>();
        return own ? timeOf(*own) : none;
    }
    float longest = none;
    for (const Ref<T>& part : object.GetComponentsInChildren<T>()) longest = std::max(longest, timeOf(*part));
    return longest;
}

}  // namespace

bool HasRigidbody(const SceneObject& object) {
    return object.GetComponent<Engine::RigidBody>() != nullptr;
}

bool HasAnimation(const SceneObject& object) {
    return object.GetComponent<Engine::ClipPlayer>() != nullptr;
}

bool HasAnimator(const SceneObject& object) {
    return object.GetComponent<Engine::Animator>() != nullptr;
}

std::vector<Ref<SceneObject>> CreateChild(SceneObject& object, std::string_view pathName, char splitChar) {
    std::vector<Ref<SceneObject>> chain;
    for (const std::string& name : Core::Text::Split(pathName, splitChar)) {
        chain.push_back(SceneObject::Create(name, chain.empty() ? nullptr : &chain.back()->GetTransform()));
    }
    chain.front()->GetTransform().SetParent(object.GetTransform());
    return chain;
}

std::string Path(const SceneObject& object) {
    return object.Path();
}

SceneObject& Root(const SceneObject& object) {
    return object.GetTransform().Root().Owner();
}

int Depth(const SceneObject& object) {
    return TransformExtension::Depth(object.GetTransform());
}

void SetLayer(SceneObject& object, LayerSet mask) {
    if (const int layer = LayerMaskExtension::GetLayerIndex(mask); layer >= 0) object.SetLayer(layer);
}

void SetLayerRecursion(SceneObject& object, LayerSet mask) {
    ChangeTree(object, [&](SceneObject& each) { SetLayer(each, mask); });
}

void SetLyaerRecursion(SceneObject& object, int layerIndex) {
    ChangeTree(object, [&](SceneObject& each) { each.SetLayer(layerIndex); });
}

bool ContainLayer(const SceneObject& object, LayerSet mask) {
    return mask.Has(object.Layer());
}

bool ContainLayer(const SceneObject& object, int layerIndex) {
    return ContainLayer(object, LayerSet{layerIndex});
}

bool ContainOneOfLayers(const SceneObject& object, const std::vector<LayerSet>& masks) {
    return std::ranges::any_of(masks, [&](LayerSet mask) { return ContainLayer(object, mask); });
}

bool ContainLayers(const SceneObject& object, const std::vector<LayerSet>& masks) {
    return std::ranges::all_of(masks, [&](LayerSet mask) { return ContainLayer(object, mask); });
}

void SetTag(SceneObject& object, const std::string& tag) {
    object.SetTag(tag);
}

void SetTagRecursion(SceneObject& object, const std::string& tag) {
    ChangeTree(object, [&](SceneObject& each) { each.SetTag(tag); });
}

float GetParticleTime(const SceneObject& object, bool includeChildren) {
    return LongestTime<Engine::ParticleSystem>(object, includeChildren, ParticleSystemExtension::kEndless,
                                               ParticleSystemExtension::GetTime);
}

float GetTraiRendererTime(const SceneObject& object, bool includeChildren) {
    return LongestTime<Engine::TrailRenderer>(object, includeChildren, 0,
                                              [](const Engine::TrailRenderer& trail) { return trail.lifetime; });
}

Engine::Bounds GetBounds(const SceneObject& object, bool includeChildren) {
    if (const auto renderer = object.GetComponent<Engine::Renderer>()) {
        return RendererExtension::GetBounds(*renderer, includeChildren);
    }
    if (const auto shape = object.GetComponent<Engine::MeshSource>()) {
        return Extension::MeshFilterExtension::GetBounds(*shape, includeChildren);
    }
    return {object.GetTransform().Position(), {}};
}

}  // namespace Tarn::Util::SceneObjectExtension
