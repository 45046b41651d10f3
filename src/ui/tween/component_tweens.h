#pragma once

#include "platform/audio/audio_source.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_group.h"
#include "ui/tween/tween_base_of.h"

// The tweens of one number of one component; without that component they write nothing.
//
// Begin starts a tween from the present value and returns it. It clamps `to` into the component's range, and resets
// nothing. Unless it says otherwise it uses the object's tween of that class, which it adds if need be.
namespace Tarn::UI::Tween {

/// A float tween that gives its object the component that it animates, if that is missing when it is created.
template <class TComponent>
class TweenCompanionBase : public TweenFloatBase<TComponent> {
public:
    void OnCreate() override {
        if (!this->IsPooled()) this->Owner().template GetOrAddComponent<TComponent>();
        TweenFloatBase<TComponent>::OnCreate();
    }
};

class TweenAlpha : public Readable<TweenCompanionBase<Engine::Image>> {
public:
    static Ref<TweenAlpha> Begin(const Ref<Engine::SceneObject>& object, float to, float duration);

    float CurrentValue() override;
    void SetValue(float value) override;

    static void Describe(Core::TypeBuilder<TweenAlpha>& type);
};

class TweenCanvasGroupAlpha : public Readable<TweenCompanionBase<Engine::UiGroup>> {
public:
    static Ref<TweenCanvasGroupAlpha> Begin(const Ref<TweenCanvasGroupAlpha>& tween,
                                            const Ref<Engine::SceneObject>& object, float to, float duration,
                                            const CurvePtr& curve = nullptr);

    /// Always adds a component, which is destroyed 0.01 s after `duration`.
    static Ref<TweenCanvasGroupAlpha> Begin(const Ref<Engine::SceneObject>& object, float to, float duration,
                                            const CurvePtr& curve = nullptr);

    float CurrentValue() override;
    void SetValue(float value) override;

    static void Describe(Core::TypeBuilder<TweenCanvasGroupAlpha>& type);
};

/// The Value of a slider or a scrollbar, which applies its own range.
template <class TControl>
class TweenTrackBase : public Readable<TweenCompanionBase<TControl>> {
public:
    float CurrentValue() override { return this->Component() ? this->Component()->Value() : 0; }
    void SetValue(float value) override {
        if (this->Component()) this->Component()->SetValue(value);
    }
};

class TweenScrollbar : public TweenTrackBase<Engine::Scrollbar> {
public:
    static Ref<TweenScrollbar> Begin(const Ref<Engine::SceneObject>& object, float to, float duration);

    static void Describe(Core::TypeBuilder<TweenScrollbar>& type);
};

class TweenSlider : public TweenTrackBase<Engine::Slider> {
public:
    static Ref<TweenSlider> Begin(const Ref<Engine::SceneObject>& object, float to, float duration);

    static void Describe(Core::TypeBuilder<TweenSlider>& type);
};

class TweenVolume : public Readable<TweenCompanionBase<Engine::AudioSource>> {
public:
    static Ref<TweenVolume> Begin(const Ref<Engine::SceneObject>& object, float to, float duration);

    float CurrentValue() override;
    void SetValue(float value) override;

    static void Describe(Core::TypeBuilder<TweenVolume>& type);
};

/// Shows a share of a label's text, counted in 16-bit units but never half a character.
///
/// The full text is what the label has at the first write. It is read again only for another label, or when the tween
/// comes from the pool and finds that the label has been given a new text.
class TweenText : public TweenCompanionBase<Engine::Text> {
public:
    void SetValue(float value) override;

    /// For tools that edit the component: runs the creation step and keeps From and To between 0 and 1.
    void OnEditorValidate();

    static void Describe(Core::TypeBuilder<TweenText>& type);

protected:
    void OnHandedOut() override;

private:
    std::string _orginText;
    Ref<Engine::Text> orginLabel_;  ///< Whose text that is.
    std::string_view shown_;        ///< The part of it that was written last.
};

}  // namespace Tarn::UI::Tween
