#include "ui/tween/layout_tweens.h"

namespace Tarn::UI::Tween {
namespace {

template <class TTween>
Ref<TTween> BeginOn(const Ref<Engine::SceneObject>& go, typename TTween::ValueType to, float duration) {
    const Ref<TTween> tween = go->GetOrAddComponent<TTween>();
    tween->ResetFor(go);
    tween->PlayTo(to, duration);
    return tween;
}

}  // namespace

Ref<TweenSize> TweenSize::Begin(const Ref<Engine::SceneObject>& go, Engine::Vector2 to, float duration) {
    return BeginOn<TweenSize>(go, to, duration);
}

Engine::Vector2 TweenSize::CurrentValue() {
    return Component() ? Component()->ExtraSize() : Engine::Vector2();
}

void TweenSize::SetValue(Engine::Vector2 value) {
    if (Component()) Component()->SetExtraSize(value);
}

void TweenSize::Describe(Core::TypeBuilder<TweenSize>& type) {
    type.Name("Tarn.UI.Tween.TweenSize").Base<Readable>();
}
REGISTER_TYPE(TweenSize);

Ref<TweenWidth> TweenWidth::Begin(const Ref<Engine::SceneObject>& go, float to, float duration) {
    return BeginOn<TweenWidth>(go, to, duration);
}

void TweenWidth::Describe(Core::TypeBuilder<TweenWidth>& type) {
    type.Name("Tarn.UI.Tween.TweenWidth").Base<Readable>();
}
REGISTER_TYPE(TweenWidth);

Ref<TweenHeight> TweenHeight::Begin(const Ref<Engine::SceneObject>& go, float to, float duration) {
    return BeginOn<TweenHeight>(go, to, duration);
}

void TweenHeight::Describe(Core::TypeBuilder<TweenHeight>& type) {
    type.Name("Tarn.UI.Tween.TweenHeight").Base<Readable>();
}
REGISTER_TYPE(TweenHeight);

}  // namespace Tarn::UI::Tween
