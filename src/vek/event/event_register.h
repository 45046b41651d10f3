#pragma once

#include "vek/event/event_dispatcher.h"
#include "vek/event/event_markers.h"

/// Puts an object's marked methods on the bus. Without a `dispatcher`, each key goes to EventManager's for its type.
namespace Vek::Event::EventRegister {

/// Adds each method of the listener's class that carries ListenEventType or ListenAllEvent, inherited ones included
/// unless they are private. Registering twice adds nothing.
void Register(Core::Object& listener, EventDispatcher* dispatcher = nullptr);

/// Removes every entry of the listener, however it was added.
void DeRegister(Core::Object& listener, EventDispatcher* dispatcher = nullptr);

}  // namespace Vek::Event::EventRegister
