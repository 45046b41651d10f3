/*
 * Turns the markers on a class's methods into dispatcher entries. Register takes the class's
 * subscriptions from SubscriptionsOf, which has Scan build them once, and adds an entry for each.
 * The cached list serves all objects of the class, so it holds keys and methods but no listener.
 * DeRegister goes by the listener alone and does not read the list.
 */
#include "vek/event/event_register.h"

#include "vek/event/event_manager.h"
#include "vek/type_extend.h"

namespace Vek::Event::EventRegister {
namespace {

struct Subscription {
    Core::Value key;
    const Core::Method* method;
    int priority;
};

std::vector<Subscription> Scan(const Core::Type& type) {
    std::vector<Subscription> found;
    for (const auto& [method, markers] : TypeExtend::GetMethodsIsDefined<ListenEventType>(type)) {
        for (const ListenEventType* marker : markers) found.push_back({marker->eventType, method, marker->priority});
    }
    for (const auto& [method, markers] : TypeExtend::GetMethodsIsDefined<ListenAllEvent>(type)) {
        for (const ListenAllEvent* marker : markers) {
            if (!marker->eventType) continue;
            // An enumeration of three values gives three subscriptions with the same method and
            // priority. Two names for one number give equal keys, and EventList::Add drops the
            // second.
            for (const Core::Enumerator& value : marker->eventType->Enumerators()) {
                found.push_back({marker->eventType->FromInteger(value.number), method, marker->priority});
            }
        }
    }
    return found;
}

const std::vector<Subscription>& SubscriptionsOf(const Core::Type& type) {
    static std::unordered_map<const Core::Type*, std::vector<Subscription>> cache;
    auto known = cache.find(&type);
    // A class without markers is stored too, as an empty list, and is not scanned again.
    // References to the lists stay valid when the map grows.
    if (known == cache.end()) known = cache.emplace(&type, Scan(type)).first;
    return known->second;
}

}  // namespace

void Register(Core::Object& listener, EventDispatcher* dispatcher) {
    for (const auto& [key, method, priority] : SubscriptionsOf(listener.GetType())) {
        EventDispatcher& target = dispatcher ? *dispatcher : EventManager::Instance().DispatcherFor(key);
        target.AddListener(key, listener, *method, priority);
    }
}

void DeRegister(Core::Object& listener, EventDispatcher* dispatcher) {
    if (dispatcher) {
        dispatcher->RemoveListener(listener);
    } else {
        for (auto& [type, each] : EventManager::Instance().dispatchers) each.RemoveListener(listener);
    }
}

}  // namespace Vek::Event::EventRegister
