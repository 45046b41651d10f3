#pragma once

#include "ui/tween/transform_tweens.h"

/// Shortcuts to the pooled forms of the Tween facade. Without `from` they start where the transform is.
namespace Tarn::UI::Tween::TweenTransformExtension {

Ref<TweenPosition> Move(Engine::Transform& transform, Engine::Vector3 to, float duration, bool worldSpace,
                        const CurvePtr& curve = nullptr);
Ref<TweenPosition> Move(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                        bool worldSpace, const CurvePtr& curve = nullptr);

/// Rotations are turned into Euler angles first, and the tween runs between those.
Ref<TweenRotation> Rotate(Engine::Transform& transform, Engine::Vector3 to, float duration, bool worldSpace,
                          const CurvePtr& curve = nullptr);
Ref<TweenRotation> Rotate(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                          bool worldSpace, const CurvePtr& curve = nullptr);
Ref<TweenRotation> Rotate(Engine::Transform& transform, Engine::Quaternion to, float duration, bool worldSpace,
                          const CurvePtr& curve = nullptr);
Ref<TweenRotation> Rotate(Engine::Transform& transform, Engine::Quaternion from, Engine::Quaternion to, float duration,
                          bool worldSpace, const CurvePtr& curve = nullptr);

Ref<TweenScale> Scale(Engine::Transform& transform, Engine::Vector3 to, float duration,
                      const CurvePtr& curve = nullptr);
Ref<TweenScale> Scale(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                      const CurvePtr& curve = nullptr);

}  // namespace Tarn::UI::Tween::TweenTransformExtension
