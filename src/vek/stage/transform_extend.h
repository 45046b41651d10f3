#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/scene_object.h"

/// Work on the direct children of a transform. Where it is taken as a Ref, an absent one means nothing to do.
namespace Vek::Stage::TransformExtend {

using ChildVisitor = std::function<void(int index, Engine::Transform& child)>;

/// The T of each child that has one, in child order.
template <class T>
std::vector<Core::Ref<T>> GetChilds(const Engine::Transform& transform) {
    std::vector<Core::Ref<T>> found;
    for (const auto& child : transform.Children()) {
        if (const Core::Ref<T> component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

/// Visits the children from the last to the first.
void ForeachChild(const Core::Ref<Engine::Transform>& transform, const ChildVisitor& action);

/// The same with each child's T, which is unset where it has none.
template <class T>
void ForeachChild(const Core::Ref<Engine::Transform>& transform,
                  const std::function<void(int index, std::type_identity_t<Core::Ref<T>> component)>& action) {
    ForeachChild(transform, [&](int index, Engine::Transform& child) { action(index, child.GetComponent<T>()); });
}

/// Shows exactly `count` children and hands each to `updater`. Missing ones are cloned from the first child, and spare
/// ones are deactivated. Without a child to clone it does nothing.
void UpdateChild(Engine::Transform& grid, int count, const ChildVisitor& updater);

/// Visits `count` positions that are `offset` apart and centred on `center`, from the end that `offset` points to.
void ForeachOffsetFromCenter(Engine::Vector3 center, Engine::Vector3 offset, int count,
                             const std::function<void(Engine::Vector3)>& action);

/// Resets the local position and scale, but not the rotation.
void ResetPosAndScale(Engine::Transform& transform);

/// The same after moving it under `parent` with its world rotation.
void ResetPosAndScale(Engine::Transform& transform, const Core::Ref<Engine::Transform>& parent);

/// Destroys every child: at the end of the frame, or at once.
void DestoryAllChild(const Core::Ref<Engine::Transform>& transform);
void DestoryAllChildImmediate(const Core::Ref<Engine::Transform>& transform);

}  // namespace Vek::Stage::TransformExtend
