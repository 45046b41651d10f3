#pragma once

#include "platform/canvas/control.h"
#include "ui/tween/tween_base_of.h"

// Without a colour target these tweens read the zero colour and write nothing.
namespace Tarn::UI::Tween {

/// The colour of an image, raw image, text, sprite renderer or 3D label: the bound Component if it is one, else the
/// first of those kinds, in that order, that its own object has when the tween begins.
class TweenColor : public Readable<TweenColorBase<Engine::Component>> {
public:
    static Ref<Engine::Component> FindColorTarget(Engine::SceneObject& object);

    Engine::Color CurrentValue() override;
    void SetValue(Engine::Color value) override;

    /// Also makes From and To white.
    void Reset() override;
    void OnBegin() override;

    static void Describe(Core::TypeBuilder<TweenColor>& type);

private:
    const Ref<Engine::Component>& ColorTarget();

    Ref<Engine::Component> _targetComponent;
};

enum class ColorBlockType { NormalColor, DisabledColor, HighlightedColor, PressedColor };
void Describe(Core::TypeBuilder<ColorBlockType>& type);

/// One state colour of a control: the bound Component if it is one, else the one on its own object.
class TweenColorBlock : public Readable<TweenColorBase<Engine::Component>> {
public:
    /// An unknown value reads as NormalColor and writes nothing.
    UI::Tween::ColorBlockType ColorBlockType = UI::Tween::ColorBlockType::NormalColor;

    Engine::Color CurrentValue() override;
    void SetValue(Engine::Color value) override;

    static void Describe(Core::TypeBuilder<TweenColorBlock>& type);

private:
    Ref<Engine::Control> ColorTarget();
};

}  // namespace Tarn::UI::Tween
