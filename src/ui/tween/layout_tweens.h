#pragma once

#include "platform/canvas/ui_rect.h"
#include "ui/tween/tween_base_of.h"

// The tweens of a rectangle's ExtraSize. Each Begin resets the object's tween of that class, which it adds if need be,
// starts it from the present size and returns it. The component stays afterwards.
namespace Tarn::UI::Tween {

class TweenSize : public Readable<TweenVector2Base<Engine::UiRect>> {
public:
    static Ref<TweenSize> Begin(const Ref<Engine::SceneObject>& go, Engine::Vector2 to, float duration);

    Engine::Vector2 CurrentValue() override;
    void SetValue(Engine::Vector2 value) override;

    static void Describe(Core::TypeBuilder<TweenSize>& type);
};

/// One side of the size; the other stays as it is.
template <float Engine::Vector2::*Side>
class TweenSide : public Readable<TweenFloatBase<Engine::UiRect>> {
public:
    float CurrentValue() override { return Component() ? Component()->ExtraSize().*Side : 0; }

    void SetValue(float value) override {
        if (!Component()) return;
        Engine::Vector2 size = Component()->ExtraSize();
        size.*Side = value;
        Component()->SetExtraSize(size);
    }
};

class TweenWidth : public TweenSide<&Engine::Vector2::x> {
public:
    static Ref<TweenWidth> Begin(const Ref<Engine::SceneObject>& go, float to, float duration);

    static void Describe(Core::TypeBuilder<TweenWidth>& type);
};

class TweenHeight : public TweenSide<&Engine::Vector2::y> {
public:
    static Ref<TweenHeight> Begin(const Ref<Engine::SceneObject>& go, float to, float duration);

    static void Describe(Core::TypeBuilder<TweenHeight>& type);
};

}  // namespace Tarn::UI::Tween
