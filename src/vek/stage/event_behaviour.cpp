/*
 * Ties an object's place on the event bus to its activation: switching it on registers it, and
 * switching it off takes it away again.
 */
#include "vek/stage/event_behaviour.h"

#include "vek/event/event_register.h"

namespace Vek::Stage {

void EventBehaviour::OnActivate() {
    Event::EventRegister::Register(*this);
}

void EventBehaviour::OnDeactivate() {
    Event::EventRegister::DeRegister(*this);
}

void EventBehaviour::Describe(Core::TypeBuilder<EventBehaviour>& type) {
    type.Name("Vek.Stage.EventBehaviour").Base<Behaviour>();
}
REGISTER_TYPE(EventBehaviour);

}  // namespace Vek::Stage
