#pragma once

#include "ui/guide/guide_trigger.h"

namespace Tarn::UI::Guide {

class GuideAction;

/// One step of a tutorial. Its object is active only while it runs.
class GuideStep : public Engine::Behaviour {
public:
    /// The action that last started it.
    const Core::Ref<GuideAction>& Action() const { return action_; }

    /// The first trigger on its own object. A step without one waits for a call of Complete.
    const Core::Ref<GuideTrigger>& CompleteTrigger();

    /// Arms the trigger and shows `GuideObject`; and the reverse.
    virtual void Enable();
    virtual void Disable();

    /// Moves the action on.
    virtual void Complete();

    static void Describe(Core::TypeBuilder<GuideStep>& type);

    Core::Ref<Engine::SceneObject> GuideObject;  ///< A hint or an arrow; optional.

private:
    friend class GuideAction;

    Core::Ref<GuideAction> action_;
    Core::Ref<GuideTrigger> _completeTrigger;
};

}  // namespace Tarn::UI::Guide
