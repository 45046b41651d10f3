/*
 * Routes a key to the dispatcher of its runtime type; null has none and is refused.
 */
#include "vek/event/event_manager.h"

namespace Vek::Event {

EventDispatcher& EventManager::DispatcherFor(const Core::Value& key) {
    if (key.IsNull()) throw Core::ArgumentNullError("An event needs a key");
    return GetDispatcher(*key.GetType());
}

}  // namespace Vek::Event
