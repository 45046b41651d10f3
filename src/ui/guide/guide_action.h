#pragma once

#include <string>
#include <vector>

#include "platform/scene/bound_event.h"
#include "ui/guide/guide_step.h"

namespace Tarn::UI::Guide {

/// A tutorial: steps that run in order, each until its trigger fires. The application arms it with Enable, usually
/// unless IsComplete. Main thread only.
class GuideAction : public Engine::Behaviour {
public:
    using GuideStartEvent = Engine::BoundEvent<Core::Ref<GuideAction>>;
    using GuideCompleteEvent = GuideStartEvent;

    /// The first trigger on its own object.
    const Core::Ref<GuideTrigger>& StartTrigger();

    /// The running step and its place in `Steps`. After the end they are the last step and the number of steps.
    const Core::Ref<GuideStep>& Step() const { return step_; }
    int Index() const { return index_; }

    /// Kept in the save store under `Key`.
    bool IsComplete() const;
    void SetIsComplete(bool complete) const;

    /// Lets the start trigger start it, until Disable or the end. Throws NullReferenceError when there is none.
    virtual void Enable();
    virtual void Disable();

    /// Runs it from the first step, also when it is running. Without steps, or without the overlay that it is to use,
    /// it logs an error and does not start.
    virtual void StartGuide();

    /// Stops the running step, and starts the next or completes the tutorial.
    virtual void NextSetp();

    /// Ends it at any step: hides it and the overlay, stores the flag and releases the start trigger.
    virtual void Complete();

    /// Hides the steps.
    void OnCreate() override;

    static void Describe(Core::TypeBuilder<GuideAction>& type);

    std::string Key;
    bool GuideMask = true;             ///< Whether UIGuideMask is up while it runs.
    Core::Event<> OnCompleteCallback;  ///< Comes before OnComplete.
    std::vector<Core::Ref<GuideStep>> Steps;
    GuideStartEvent OnStart;
    GuideCompleteEvent OnComplete;

private:
    bool CheckCanStart() const;
    void ShowOverlay(bool show) const;
    void StartStep(const Core::Ref<GuideStep>& step);
    void StopStep();

    Core::Ref<GuideTrigger> _startTrigger;
    int index_ = 0;
    Core::Ref<GuideStep> step_;
    bool stepRuns_ = false;
};

}  // namespace Tarn::UI::Guide
