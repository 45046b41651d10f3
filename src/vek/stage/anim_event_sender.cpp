#include "vek/stage/anim_event_sender.h"

#include "platform/core/log.h"

namespace Vek::Stage {

void AnimEventSender::SendEvent(const std::string& name) {
    eventListener->Send(name);
    Core::Log::Info("SendEvent--->" + name);
}

void AnimEventSender::Describe(Core::TypeBuilder<AnimEventSender>& type) {
    type.Name("Vek.Stage.AnimEventSender").Base<Behaviour>();
    type.Field("eventListener", &AnimEventSender::eventListener);
    type.Method("SendEvent", &AnimEventSender::SendEvent, {"name"});
}
REGISTER_TYPE(AnimEventSender);

}  // namespace Vek::Stage
