#include "ui/guide/guide_trigger.h"

#include "ui/views/ui_event_listener.h"

namespace Tarn::UI::Guide {

void GuideTrigger::Describe(Core::TypeBuilder<GuideTrigger>& type) {
    type.Name("Tarn.UI.Guide.GuideTrigger").Base<Behaviour>();
    type.Method("OnFired", &GuideTrigger::OnFired);
}
REGISTER_TYPE(GuideTrigger);

void ClickTrigger::Enable() {
    auto& onClick = UIEventListener::Get(ClickTarget)->onClick;
    onClick.Remove(this, &ClickTrigger::OnClick);
    onClick.Add(this, &ClickTrigger::OnClick);
}

void ClickTrigger::Disable() {
    if (ClickTarget) UIEventListener::Get(ClickTarget)->onClick.Remove(this, &ClickTrigger::OnClick);
}

void ClickTrigger::OnClick(Core::Ref<Engine::SceneObject> /*target*/, const Engine::PointerEvent& /*data*/) {
    OnFired();
}

void ClickTrigger::Describe(Core::TypeBuilder<ClickTrigger>& type) {
    type.Name("Tarn.UI.Guide.ClickTrigger").Base<GuideTrigger>();
    type.Field("ClickTarget", &ClickTrigger::ClickTarget);
}
REGISTER_TYPE(ClickTrigger);

}  // namespace Tarn::UI::Guide
