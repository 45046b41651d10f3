#pragma once

#include <string_view>
#include <unordered_map>

#include "vek/event/event_dispatcher.h"
#include "vek/singleton.h"

namespace Vek::Event {

/// The event bus: one dispatcher for each type of key.
class EventManager : public Singleton<EventManager> {
public:
    /// Made on first use.
    EventDispatcher& GetDispatcher(const Core::Type& type) { return dispatchers[&type]; }

    template <class T>
    EventDispatcher& GetDispatcher() {
        return GetDispatcher(Core::TypeOf<T>());
    }

    template <class T>
    void AddListener(const T& key, const EventDispatcher::Listener& listener, std::string_view methodName,
                     int priority = 0) {
        DispatcherFor(key).AddListener(key, listener, methodName, priority);
    }

    /// Dispatches without a sender.
    template <class T, class... Args>
    void Dispatch(const T& key, const Args&... args) {
        DispatcherFor(key).Dispatch(key, {}, {}, {}, {Core::Value(args)...});
    }

    /// The dispatcher for the type of that key. Throws ArgumentNullError for a null key.
    EventDispatcher& DispatcherFor(const Core::Value& key);

    std::unordered_map<const Core::Type*, EventDispatcher> dispatchers;
};

}  // namespace Vek::Event
