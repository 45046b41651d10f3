#include "ui/tween/color_tweens.h"

#include <algorithm>

#include "foundation/util/require_components.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace Tarn::UI::Tween {
namespace {

using Engine::Color;
using Engine::StateColors;

bool IsColorKind(const Engine::Component& component) {
    static const auto& kKinds = Core::TypeOf<TweenColor>().Marker<Util::RequireOneOfComponents>()->Types;
    return std::any_of(kKinds.begin(), kKinds.end(),
                       [&](const Core::Type* kind) { return component.GetType().IsA(*kind); });
}

/// Null for an unknown state.
Color* StateColor(StateColors& colors, ColorBlockType state) {
    switch (state) {
        case ColorBlockType::NormalColor: return &colors.normal;
        case ColorBlockType::DisabledColor: return &colors.disabled;
        case ColorBlockType::HighlightedColor: return &colors.highlighted;
        case ColorBlockType::PressedColor: return &colors.pressed;
    }
    return nullptr;
}

}  // namespace

Ref<Engine::Component> TweenColor::FindColorTarget(Engine::SceneObject& object) {
    return Util::RequireOneOfComponents::Find(Core::TypeOf<TweenColor>(), object);
}

const Ref<Engine::Component>& TweenColor::ColorTarget() {
    return _component && IsColorKind(*_component) ? _component : _targetComponent;
}

Color TweenColor::CurrentValue() {
    if (const auto graphic = ColorTarget().As<Engine::Graphic>()) return graphic->GetColor();
    const auto renderer = ColorTarget().As<Engine::Renderer>();
    return renderer ? renderer->color : Color();
}

void TweenColor::SetValue(Color value) {
    if (const auto graphic = ColorTarget().As<Engine::Graphic>()) {
        graphic->SetColor(value);
    } else if (const auto renderer = ColorTarget().As<Engine::Renderer>()) {
        renderer->color = value;
    }
}

void TweenColor::Reset() {
    Readable::Reset();
    From = To = Color::White();
}

void TweenColor::OnBegin() {
    Readable::OnBegin();
    _targetComponent = FindColorTarget(Owner());
}

void TweenColor::Describe(Core::TypeBuilder<TweenColor>& type) {
    using Core::TypeOf;
    type.Name("Tarn.UI.Tween.TweenColor").Base<Readable>();
    type.Mark(Util::RequireOneOfComponents({&TypeOf<Engine::Image>(), &TypeOf<Engine::TextureImage>(),
                                            &TypeOf<Engine::Text>(), &TypeOf<Engine::SpriteRenderer>(),
                                            &TypeOf<Engine::TextLabel>()}));
}
REGISTER_TYPE(TweenColor);

void Describe(Core::TypeBuilder<ColorBlockType>& type) {
    using enum ColorBlockType;
    type.Name("Tarn.UI.Tween.ColorBlockType");
    type.Enumerators({{"NormalColor", NormalColor},
                      {"DisabledColor", DisabledColor},
                      {"HighlightedColor", HighlightedColor},
                      {"PressedColor", PressedColor}});
}

Ref<Engine::Control> TweenColorBlock::ColorTarget() {
    const auto bound = _component.As<Engine::Control>();
    return bound ? bound : GetComponent<Engine::Control>();
}

Color TweenColorBlock::CurrentValue() {
    const Ref<Engine::Control> control = ColorTarget();
    if (!control) return {};
    StateColors colors = control->Colors();
    const Color* chosen = StateColor(colors, ColorBlockType);
    return chosen ? *chosen : colors.normal;
}

void TweenColorBlock::SetValue(Color value) {
    const Ref<Engine::Control> control = ColorTarget();
    if (!control) return;
    StateColors colors = control->Colors();
    if (Color* chosen = StateColor(colors, ColorBlockType)) *chosen = value;
    control->SetColors(colors);
}

void TweenColorBlock::Describe(Core::TypeBuilder<TweenColorBlock>& type) {
    type.Name("Tarn.UI.Tween.TweenColorBlock").Base<Readable>();
    type.Field("ColorBlockType", &TweenColorBlock::ColorBlockType);
}
REGISTER_TYPE(TweenColorBlock);

}  // namespace Tarn::UI::Tween
