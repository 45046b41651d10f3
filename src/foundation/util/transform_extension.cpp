#include "foundation/util/transform_extension.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Tarn::Util::TransformExtension {
namespace {

using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

template <class Test>
Ref<Transform> FindActive(const Transform& top, Test matches) {
    for (const Ref<Transform>& candidate : top.GetComponentsInChildren<Transform>()) {
        if (candidate->Owner().IsActive() && matches(candidate->Owner().Name())) return candidate;
    }
    return {};
}

}  // namespace

#define DEFINE_ACCESSORS(Name, Property, component)     \
    float Get##Name(const Transform& transform) {       \
        return transform.Property().component;          \
    }                                                   \
    void Set##Name(Transform& transform, float value) { \
        auto whole = transform.Property();              \
        whole.component = value;                        \
        transform.Set##Property(whole);                 \
    }

DEFINE_ACCESSORS(PositionX, Position, x)
DEFINE_ACCESSORS(PositionY, Position, y)
DEFINE_ACCESSORS(PositionZ, Position, z)
DEFINE_ACCESSORS(RotationX, Rotation, x)
DEFINE_ACCESSORS(RotationY, Rotation, y)
DEFINE_ACCESSORS(RotationZ, Rotation, z)
DEFINE_ACCESSORS(RotationW, Rotation, w)
DEFINE_ACCESSORS(EulerAnglesX, Euler, x)
DEFINE_ACCESSORS(EulerAnglesY, Euler, y)
DEFINE_ACCESSORS(EulerAnglesZ, Euler, z)
DEFINE_ACCESSORS(LocalPositionX, LocalPosition, x)
DEFINE_ACCESSORS(LocalPositionY, LocalPosition, y)
DEFINE_ACCESSORS(LocalPositionZ, LocalPosition, z)
DEFINE_ACCESSORS(LocalRotationX, LocalRotation, x)
DEFINE_ACCESSORS(LocalRotationY, LocalRotation, y)
DEFINE_ACCESSORS(LocalRotationZ, LocalRotation, z)
DEFINE_ACCESSORS(LocalRotationW, LocalRotation, w)
DEFINE_ACCESSORS(LocalEulerAnglesX, LocalEuler, x)
DEFINE_ACCESSORS(LocalEulerAnglesY, LocalEuler, y)
DEFINE_ACCESSORS(LocalEulerAnglesZ, LocalEuler, z)
DEFINE_ACCESSORS(LocalScaleX, LocalScale, x)
DEFINE_ACCESSORS(LocalScaleY, LocalScale, y)
DEFINE_ACCESSORS(LocalScaleZ, LocalScale, z)

#undef DEFINE_ACCESSORS

void SetLocalScale(Transform& transform, float uniformScale) {
    transform.SetLocalScale(Vector3::One() * uniformScale);
}

void Reset(Transform& transform) {
    ResetPosition(transform);
    ResetRotation(transform);
    ResetLocalScale(transform);
}

void ResetLocal(Transform& transform) {
    ResetLocalPosition(transform);
    ResetLocalRotation(transform);
    ResetLocalScale(transform);
}

void ResetPosition(Transform& transform) {
    transform.SetPosition({});
}

void ResetLocalPosition(Transform& transform) {
    transform.SetLocalPosition({});
}

void ResetRotation(Transform& transform) {
    transform.SetRotation({});
}

void ResetLocalRotation(Transform& transform) {
    transform.SetLocalRotation({});
}

void ResetLocalScale(Transform& transform) {
    transform.SetLocalScale(Vector3::One());
}

void SetParentAndResetLocal(Transform& transform, const Ref<Transform>& parent) {
    transform.SetParent(parent);
    ResetLocal(transform);
}

void CopyTrans(Transform& transform, const Transform& src, bool isWordSpace) {
    if (isWordSpace) {
        transform.SetPosition(src.Position());
        transform.SetRotation(src.Rotation());
    } else {
        transform.SetLocalPosition(src.LocalPosition());
        transform.SetLocalRotation(src.LocalRotation());
    }
    transform.SetLocalScale(src.LocalScale());
}

Vector3 CounteractLocalScale(Transform& transform, Vector3 scaleTo) {
    for (Ref<Transform> ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const Vector3 scale = ancestor->LocalScale();
        scaleTo = {scaleTo.x / scale.x, scaleTo.y / scale.y, scaleTo.z / scale.z};
    }
    transform.SetLocalScale(scaleTo);
    return transform.LocalScale();
}

Vector2 ScreenPos(const Transform& transform) {
    return Engine::Camera::Main()->WorldToScreen(transform.Position()).XY();
}

Vector2 ScreenPosRate(const Transform& transform) {
    const Vector2 pixels = ScreenPos(transform);
    const Vector2 screen = Engine::Screen::Size();
    return {pixels.x / screen.x, pixels.y / screen.y};
}

Ref<Transform> FindInAllChild(const Transform& transform, std::string_view name) {
    return FindActive(transform, [&](const std::string& candidate) { return candidate == name; });
}

Ref<Transform> FindInAllChildFuzzy(const Transform& transform, std::string_view name) {
    return FindActive(transform,
                      [&](const std::string& candidate) { return candidate.find(name) != std::string::npos; });
}

void ClearChild(const Transform& transform) {
    for (int i = transform.ChildCount() - 1; i >= 0; --i) Engine::Destroy(transform.Child(i).Owner());
}

std::string Path(const Transform& transform) {
    return transform.Owner().Path();
}

Transform& Root(Transform& transform) {
    return transform.Root();
}

int Depth(const Transform& transform) {
    return transform.Parent() ? Depth(*transform.Parent()) + 1 : 0;
}

}  // namespace Tarn::Util::TransformExtension
