#pragma once

#include "platform/canvas/ui_event.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

namespace Tarn::UI::Guide {

/// What starts the GuideAction, or completes the GuideStep, on its object. A subclass watches for something between
/// Enable and Disable, and calls OnFired when it happens.
class GuideTrigger : public Engine::Behaviour {
public:
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void OnFired() { OnFiredCallback.Raise(); }

    static void Describe(Core::TypeBuilder<GuideTrigger>& type);

    Core::Event<> OnFiredCallback;
};

/// Fires when `ClickTarget` is clicked, once however often it was enabled.
class ClickTrigger : public GuideTrigger {
public:
    /// Throws NullReferenceError without a target.
    void Enable() override;

    /// The target may be gone by now, as a button that closes its own panel is.
    void Disable() override;

    static void Describe(Core::TypeBuilder<ClickTrigger>& type);

    Core::Ref<Engine::SceneObject> ClickTarget;

private:
    void OnClick(Core::Ref<Engine::SceneObject> target, const Engine::PointerEvent& data);
};

}  // namespace Tarn::UI::Guide
