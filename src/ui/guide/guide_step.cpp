#include "ui/guide/guide_step.h"

#include "ui/guide/guide_action.h"

namespace Tarn::UI::Guide {

const Core::Ref<GuideTrigger>& GuideStep::CompleteTrigger() {
    if (!_completeTrigger) _completeTrigger = GetComponent<GuideTrigger>();
    return _completeTrigger;
}

void GuideStep::Enable() {
    if (const Core::Ref<GuideTrigger> trigger = CompleteTrigger()) {
        trigger->OnFiredCallback.Remove(this, &GuideStep::Complete);
        trigger->OnFiredCallback.Add(this, &GuideStep::Complete);
        trigger->Enable();
    }
    if (GuideObject) GuideObject->SetActive(true);
}

void GuideStep::Disable() {
    if (const Core::Ref<GuideTrigger> trigger = CompleteTrigger()) {
        trigger->OnFiredCallback.Remove(this, &GuideStep::Complete);
        trigger->Disable();
    }
    if (GuideObject) GuideObject->SetActive(false);
}

void GuideStep::Complete() {
    action_->NextSetp();
}

void GuideStep::Describe(Core::TypeBuilder<GuideStep>& type) {
    type.Name("Tarn.UI.Guide.GuideStep").Base<Behaviour>();
    type.Field("GuideObject", &GuideStep::GuideObject).Method("Complete", &GuideStep::Complete);
}
REGISTER_TYPE(GuideStep);

}  // namespace Tarn::UI::Guide
