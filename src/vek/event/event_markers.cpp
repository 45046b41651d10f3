/*
 * Registers the event marker types with the reflection system; each description gives the type's
 * name and lists no fields.
 */
#include "vek/event/event_markers.h"

namespace Vek::Event {

void ListenEventType::Describe(Core::TypeBuilder<ListenEventType>& type) {
    type.Name("Vek.Event.ListenEventType");
}
REGISTER_TYPE(ListenEventType);

void ListenAllEvent::Describe(Core::TypeBuilder<ListenAllEvent>& type) {
    type.Name("Vek.Event.ListenAllEvent");
}
REGISTER_TYPE(ListenAllEvent);

void EventTag::Describe(Core::TypeBuilder<EventTag>& type) {
    type.Name("Vek.Event.EventTag");
}
REGISTER_TYPE(EventTag);

}  // namespace Vek::Event
