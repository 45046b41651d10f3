#include "foundation/timers/time_cold_down_component.h"

#include "foundation/util/time_util.h"
#include "platform/scene/time.h"

void TimeColdDownComponent::SetTime(float seconds) {
    time = seconds;
    UpdateTime();
}

void TimeColdDownComponent::OnActivate() {
    CallLater("UpdateTime", 0, 1);
}

void TimeColdDownComponent::OnDeactivate() {
    CancelCalls();
}

void TimeColdDownComponent::OnFrame() {
    time -= Engine::Time::Delta();
}

void TimeColdDownComponent::UpdateTime() {
    text->SetText(time > 0 ? TimeUtil::ToTimeString(time) : "");
    text->Owner().SetActive(time > 0);
}

void TimeColdDownComponent::Describe(Core::TypeBuilder<TimeColdDownComponent>& type) {
    type.Name("TimeColdDownComponent").Base<Behaviour>();
    type.Field("text", &TimeColdDownComponent::text).Field("time", &TimeColdDownComponent::time);
    type.Method("SetTime", &TimeColdDownComponent::SetTime, {"time"});
    type.Method("UpdateTime", &TimeColdDownComponent::UpdateTime).Private();
}

REGISTER_TYPE(TimeColdDownComponent);
