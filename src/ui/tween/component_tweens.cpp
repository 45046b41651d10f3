#include "ui/tween/component_tweens.h"

#include "foundation/util/require_components.h"
#include "platform/core/text.h"

namespace Tarn::UI::Tween {
namespace {

using Engine::SceneObject;

template <class TTween>
Ref<TTween> BeginShare(const Ref<TTween>& tween, const Ref<SceneObject>& object, float to, float duration,
                       const CurvePtr& curve = nullptr) {
    tween->BindTo(object);
    tween->PlayTo(Engine::ClampUnit(to), duration, curve);
    return tween;
}

template <class TTween>
void DescribeWithCompanion(Core::TypeBuilder<TTween>& type, const std::string& name) {
    using Companion = typename TTween::ComponentType;
    type.Name("Tarn.UI.Tween." + name).template Base<TweenBaseOf<float, Companion>>();
    type.Mark(Util::RequireComponents({&Core::TypeOf<Companion>()}));
}

/// The whole characters at the start of `text` that fit into that many 16-bit units.
std::string_view Prefix(std::string_view text, float units) {
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    std::size_t bytes = 0;
    int used = 0;
    for (std::string_view rest = text; !rest.empty(); bytes = text.size() - rest.size()) {
        used += Core::Text::TakeCodePoint(rest) > kLastSingleUnit ? 2 : 1;
        if (static_cast<float>(used) > units) break;
    }
    return text.substr(0, bytes);
}

}  // namespace

Ref<TweenAlpha> TweenAlpha::Begin(const Ref<SceneObject>& object, float to, float duration) {
    return BeginShare(object->GetOrAddComponent<TweenAlpha>(), object, to, duration);
}

float TweenAlpha::CurrentValue() {
    return Component() ? Component()->GetColor().a : 0;
}

void TweenAlpha::SetValue(float value) {
    if (Component()) Component()->SetAlpha(value);
}

void TweenAlpha::Describe(Core::TypeBuilder<TweenAlpha>& type) {
    DescribeWithCompanion(type, "TweenAlpha");
}
REGISTER_TYPE(TweenAlpha);

Ref<TweenCanvasGroupAlpha> TweenCanvasGroupAlpha::Begin(const Ref<TweenCanvasGroupAlpha>& tween,
                                                        const Ref<SceneObject>& object, float to, float duration,
                                                        const CurvePtr& curve) {
    return BeginShare(tween, object, to, duration, curve);
}

Ref<TweenCanvasGroupAlpha> TweenCanvasGroupAlpha::Begin(const Ref<SceneObject>& object, float to, float duration,
                                                        const CurvePtr& curve) {
    const auto tween = Begin(object->AddComponent<TweenCanvasGroupAlpha>(), object, to, duration, curve);
    tween->DestroyAfterRun();
    return tween;
}

float TweenCanvasGroupAlpha::CurrentValue() {
    return Component() ? Component()->Alpha() : 0;
}

void TweenCanvasGroupAlpha::SetValue(float value) {
    if (Component()) Component()->SetAlpha(value);
}

void TweenCanvasGroupAlpha::Describe(Core::TypeBuilder<TweenCanvasGroupAlpha>& type) {
    DescribeWithCompanion(type, "TweenCanvasGroupAlpha");
}
REGISTER_TYPE(TweenCanvasGroupAlpha);

Ref<TweenScrollbar> TweenScrollbar::Begin(const Ref<SceneObject>& object, float to, float duration) {
    return BeginShare(object->GetOrAddComponent<TweenScrollbar>(), object, to, duration);
}

void TweenScrollbar::Describe(Core::TypeBuilder<TweenScrollbar>& type) {
    DescribeWithCompanion(type, "TweenScrollbar");
}
REGISTER_TYPE(TweenScrollbar);

Ref<TweenSlider> TweenSlider::Begin(const Ref<SceneObject>& object, float to, float duration) {
    const Ref<TweenSlider> tween = object->GetOrAddComponent<TweenSlider>();
    tween->BindTo(object);
    if (const Ref<Engine::Slider> slider = tween->Component())
        to = Engine::Clamp(to, slider->MinValue(), slider->MaxValue());
    tween->PlayTo(to, duration);
    return tween;
}

void TweenSlider::Describe(Core::TypeBuilder<TweenSlider>& type) {
    DescribeWithCompanion(type, "TweenSlider");
}
REGISTER_TYPE(TweenSlider);

Ref<TweenVolume> TweenVolume::Begin(const Ref<SceneObject>& object, float to, float duration) {
    return BeginShare(object->GetOrAddComponent<TweenVolume>(), object, to, duration);
}

float TweenVolume::CurrentValue() {
    return Component() ? Component()->volume : 0;
}

void TweenVolume::SetValue(float value) {
    if (Component()) Component()->volume = value;
}

void TweenVolume::Describe(Core::TypeBuilder<TweenVolume>& type) {
    DescribeWithCompanion(type, "TweenVolume");
}
REGISTER_TYPE(TweenVolume);

void TweenText::SetValue(float value) {
    const Ref<Engine::Text> label = Component();
    if (!label) return;
    if (std::exchange(orginLabel_, label) != label) _orginText = label->GetText();
    shown_ = Prefix(_orginText, static_cast<float>(Core::Text::Length16(_orginText)) * value);
    label->SetText(shown_);
}

void TweenText::OnHandedOut() {
    TweenCompanionBase::OnHandedOut();
    if (orginLabel_ && orginLabel_->GetText() != shown_) orginLabel_ = nullptr;
}

void TweenText::OnEditorValidate() {
    OnCreate();
    From = Engine::ClampUnit(From);
    To = Engine::ClampUnit(To);
}

void TweenText::Describe(Core::TypeBuilder<TweenText>& type) {
    DescribeWithCompanion(type, "TweenText");
}
REGISTER_TYPE(TweenText);

}  // namespace Tarn::UI::Tween
