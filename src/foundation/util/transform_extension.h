#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// Helpers on transforms. Main thread only.
namespace Tarn::Util::TransformExtension {

// One component of a placement. A setter keeps the other components as they read, and does not normalise a rotation.
float GetPositionX(const Engine::Transform& transform);
float GetPositionY(const Engine::Transform& transform);
float GetPositionZ(const Engine::Transform& transform);
void SetPositionX(Engine::Transform& transform, float value);
void SetPositionY(Engine::Transform& transform, float value);
void SetPositionZ(Engine::Transform& transform, float value);

float GetRotationX(const Engine::Transform& transform);
float GetRotationY(const Engine::Transform& transform);
float GetRotationZ(const Engine::Transform& transform);
float GetRotationW(const Engine::Transform& transform);
void SetRotationX(Engine::Transform& transform, float value);
void SetRotationY(Engine::Transform& transform, float value);
void SetRotationZ(Engine::Transform& transform, float value);
void SetRotationW(Engine::Transform& transform, float value);

float GetEulerAnglesX(const Engine::Transform& transform);
float GetEulerAnglesY(const Engine::Transform& transform);
float GetEulerAnglesZ(const Engine::Transform& transform);
void SetEulerAnglesX(Engine::Transform& transform, float value);
void SetEulerAnglesY(Engine::Transform& transform, float value);
void SetEulerAnglesZ(Engine::Transform& transform, float value);

float GetLocalPositionX(const Engine::Transform& transform);
float GetLocalPositionY(const Engine::Transform& transform);
float GetLocalPositionZ(const Engine::Transform& transform);
void SetLocalPositionX(Engine::Transform& transform, float value);
void SetLocalPositionY(Engine::Transform& transform, float value);
void SetLocalPositionZ(Engine::Transform& transform, float value);

float GetLocalRotationX(const Engine::Transform& transform);
float GetLocalRotationY(const Engine::Transform& transform);
float GetLocalRotationZ(const Engine::Transform& transform);
float GetLocalRotationW(const Engine::Transform& transform);
void SetLocalRotationX(Engine::Transform& transform, float value);
void SetLocalRotationY(Engine::Transform& transform, float value);
void SetLocalRotationZ(Engine::Transform& transform, float value);
void SetLocalRotationW(Engine::Transform& transform, float value);

float GetLocalEulerAnglesX(const Engine::Transform& transform);
float GetLocalEulerAnglesY(const Engine::Transform& transform);
float GetLocalEulerAnglesZ(const Engine::Transform& transform);
void SetLocalEulerAnglesX(Engine::Transform& transform, float value);
void SetLocalEulerAnglesY(Engine::Transform& transform, float value);
void SetLocalEulerAnglesZ(Engine::Transform& transform, float value);

float GetLocalScaleX(const Engine::Transform& transform);
float GetLocalScaleY(const Engine::Transform& transform);
float GetLocalScaleZ(const Engine::Transform& transform);
void SetLocalScaleX(Engine::Transform& transform, float value);
void SetLocalScaleY(Engine::Transform& transform, float value);
void SetLocalScaleZ(Engine::Transform& transform, float value);
void SetLocalScale(Engine::Transform& transform, float uniformScale);

/// Position and rotation in world space, and the local scale.
void Reset(Engine::Transform& transform);
void ResetLocal(Engine::Transform& transform);
void ResetPosition(Engine::Transform& transform);
void ResetLocalPosition(Engine::Transform& transform);
void ResetRotation(Engine::Transform& transform);
void ResetLocalRotation(Engine::Transform& transform);
void ResetLocalScale(Engine::Transform& transform);
void SetParentAndResetLocal(Engine::Transform& transform, const Engine::Ref<Engine::Transform>& parent);

/// Takes position and rotation from `src`, in world space or locally, and its local scale.
void CopyTrans(Engine::Transform& transform, const Engine::Transform& src, bool isWordSpace);

/// Sets and returns the local scale that cancels the ancestors' scales, leaving `scaleTo`.
Engine::Vector3 CounteractLocalScale(Engine::Transform& transform, Engine::Vector3 scaleTo = Engine::Vector3::One());

/// Where the main camera shows it, in pixels or as a fraction of the screen. Throws NullReferenceError without one.
Engine::Vector2 ScreenPos(const Engine::Transform& transform);
Engine::Vector2 ScreenPosRate(const Engine::Transform& transform);

/// The first active transform, depth first from this one, whose object's name is `name`, or contains it.
Engine::Ref<Engine::Transform> FindInAllChild(const Engine::Transform& transform, std::string_view name);
Engine::Ref<Engine::Transform> FindInAllChildFuzzy(const Engine::Transform& transform, std::string_view name);

/// The T of each direct child that has one, active or not.
template <class T>
std::vector<Engine::Ref<T>> GetChilds(const Engine::Transform& transform) {
    std::vector<Engine::Ref<T>> found;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (Engine::Ref<T> component = transform.Child(i).GetComponent<T>()) found.push_back(component);
    }
    return found;
}

/// The T on its own object or on the nearest ancestor that has one, active or not.
template <class T>
Engine::Ref<T> FindComponentInParents(const Engine::Transform& transform) {
    return transform.GetComponentInParents<T>(Engine::Inactive::Include);
}

template <class T>
Engine::Ref<T> GetOrAddComponent(const Engine::Transform& transform) {
    return transform.Owner().GetOrAddComponent<T>();
}

/// Destroys every child at the end of the frame.
void ClearChild(const Engine::Transform& transform);

/// Such as "/A/B/C".
std::string Path(const Engine::Transform& transform);
Engine::Transform& Root(Engine::Transform& transform);

/// The number of its ancestors.
int Depth(const Engine::Transform& transform);

}  // namespace Tarn::Util::TransformExtension
