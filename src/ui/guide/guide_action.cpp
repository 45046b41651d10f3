#include "ui/guide/guide_action.h"

#include <algorithm>

#include "data/persistent/save_data.h"
#include "platform/core/log.h"
#include "ui/guide/ui_guide_mask.h"

namespace Tarn::UI::Guide {

using Core::Ref;
using Data::Persistent::SaveData;

void GuideAction::OnCreate() {
    for (const Ref<GuideStep>& step : Steps) {
        if (step) step->Owner().SetActive(false);
    }
}

const Ref<GuideTrigger>& GuideAction::StartTrigger() {
    if (!_startTrigger) _startTrigger = GetComponent<GuideTrigger>();
    return _startTrigger;
}

bool GuideAction::IsComplete() const {
    return SaveData::GetValue(Key, false);
}

void GuideAction::SetIsComplete(bool complete) const {
    SaveData::SetValue(Key, complete);
}

void GuideAction::Enable() {
    GuideTrigger& trigger = *StartTrigger();
    trigger.Enable();
    trigger.OnFiredCallback.Remove(this, &GuideAction::StartGuide);
    trigger.OnFiredCallback.Add(this, &GuideAction::StartGuide);
}

void GuideAction::Disable() {
    const Ref<GuideTrigger> trigger = StartTrigger();
    if (!trigger) return;
    trigger->Disable();
    trigger->OnFiredCallback.Remove(this, &GuideAction::StartGuide);
}

void GuideAction::StartGuide() {
    if (!CheckCanStart()) return;
    StopStep();
    Owner().SetActive(true);
    ShowOverlay(true);
    index_ = 0;
    StartStep(Steps.front());
    OnStart.Raise(this);
}

void GuideAction::NextSetp() {
    StopStep();
    if (++index_ >= std::ssize(Steps)) return Complete();
    StartStep(Steps[index_]);
}

void GuideAction::Complete() {
    StopStep();
    Owner().SetActive(false);
    ShowOverlay(false);
    SetIsComplete(true);
    Disable();
    OnCompleteCallback.Raise();
    OnComplete.Raise(this);
}

bool GuideAction::CheckCanStart() const {
    const auto refuse = [this](const char* reason) {
        Core::Log::Error("The guide " + Owner().Path() + " cannot start: " + reason);
        return false;
    };
    if (Steps.empty()) return refuse("it has no steps");
    if (std::count(Steps.begin(), Steps.end(), nullptr) > 0) return refuse("one of its steps is missing");
    if (!GuideMask) return true;
    const Ref<UIGuideMask> overlay = UIGuideMask::Ins();
    return (overlay && overlay->HasTemplates()) || refuse("there is no UIGuideMask with its templates set");
}

void GuideAction::ShowOverlay(bool show) const {
    const Ref<UIGuideMask> overlay = GuideMask ? UIGuideMask::Ins() : Ref<UIGuideMask>();
    if (!overlay) return;
    overlay->Owner().SetActive(show);
    overlay->ClearHighlight();
}

void GuideAction::StartStep(const Ref<GuideStep>& step) {
    step_ = step;
    stepRuns_ = true;
    step->Owner().SetActive(true);
    step->action_ = this;
    step->Enable();
}

void GuideAction::StopStep() {
    if (!std::exchange(stepRuns_, false) || !step_) return;
    GuideStep& step = *step_;
    step.Disable();
    step.Owner().SetActive(false);
}

void GuideAction::Describe(Core::TypeBuilder<GuideAction>& type) {
    type.Name("Tarn.UI.Guide.GuideAction").Base<Behaviour>();
    type.Field("Key", &GuideAction::Key).Field("GuideMask", &GuideAction::GuideMask);
    type.Field("Steps", &GuideAction::Steps);
    type.Field("OnStart", &GuideAction::OnStart).Field("OnComplete", &GuideAction::OnComplete);
    type.Method("Enable", &GuideAction::Enable).Method("Disable", &GuideAction::Disable);
    type.Method("StartGuide", &GuideAction::StartGuide).Method("Complete", &GuideAction::Complete);
}
REGISTER_TYPE(GuideAction);

}  // namespace Tarn::UI::Guide
