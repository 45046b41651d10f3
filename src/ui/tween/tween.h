#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "ui/tween/color_tweens.h"
#include "ui/tween/component_tweens.h"
#include "ui/tween/layout_tweens.h"
#include "ui/tween/transform_tweens.h"
#include "ui/tween/tween_do.h"
#include "ui/tween/tween_shake.h"
#include "ui/tween/tween_value.h"

/// Starts a tween in one call, and returns it for further settings:
///
///     Tween::Scale(panel, Vector3::One(), 0.3F)->EaseType = EaseType::EaseOutCubic;
///
/// The arguments are ([tween,] target, [from,] to, duration, [curve]). Without `from` it starts at the present value.
/// Nothing is clamped.
///
/// Without `tween` one comes from the manager's pool, and the result is empty when there is no manager. It is the
/// caller's until it stops, and still has its last user's play type, easing, delay and update settings.
namespace Tarn::UI::Tween::Tween {

/// These two take `worldSpace`, true unless given, before the curve. Rotations are Euler angles.
inline constexpr SpaceForms<TweenPosition> Position;
inline constexpr SpaceForms<TweenRotation> Rotation;

inline constexpr Forms<TweenScale> Scale;
inline constexpr Forms<TweenSize> Size;
inline constexpr Forms<TweenWidth> Width;
inline constexpr Forms<TweenHeight> Height;
inline constexpr Forms<TweenCanvasGroupAlpha> CanvasAlpha;
inline constexpr Forms<TweenAlpha> Alpha;
inline constexpr Forms<TweenScrollbar> Scrollbar;
inline constexpr Forms<TweenSlider> Slider;
inline constexpr Forms<TweenVolume> Volume;
inline constexpr FormsForEach<TweenColor, Engine::Image, Engine::TextureImage, Engine::Text, Engine::SpriteRenderer,
                              Engine::TextLabel>
    Color;

/// The share of the text that is shown; `from` is required.
inline constexpr FromToForms<TweenText> Text;

/// A shake that dies down.
Ref<TweenShake> Shake(const Ref<TweenShake>& tween, const Ref<Engine::Transform>& target,
                      const std::optional<TweenShakeArgs>& args, float duration);
Ref<TweenShake> Shake(const Ref<TweenShake>& tween, const Ref<Engine::Transform>& target, Engine::Vector3 powerPos,
                      Engine::Vector3 powerRot, int count, float duration);
Ref<TweenShake> Shake(const Ref<Engine::Transform>& target, const std::optional<TweenShakeArgs>& args, float duration);
Ref<TweenShake> Shake(const Ref<Engine::Transform>& target, Engine::Vector3 powerPos, Engine::Vector3 powerRot,
                      int count, float duration);

/// A number for a callback, whichever objects are active.
Ref<TweenValue> Value(const Ref<TweenValue>& tween, float from, float to, float duration, Core::Handler<float> callback,
                      const CurvePtr& curve = nullptr);
Ref<TweenValue> Value(float from, float to, float duration, Core::Handler<float> callback,
                      const CurvePtr& curve = nullptr);

}  // namespace Tarn::UI::Tween::Tween
