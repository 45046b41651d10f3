/*
 * Keeps a list of listener entries for each key and calls them by reflection. The AddListener
 * forms end in EventList::Add, which pairs a vector for the order with a set for duplicates and
 * membership; both must hold the same entries. Sorting waits until Dispatch asks for it. Dispatch
 * then walks a copy of the sorted list and checks each entry against the live one, so listeners
 * may change the lists while it runs.
 */
#include "vek/event/event_dispatcher.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "vek/type_extend.h"

namespace Vek::Event {
namespace {

using Core::Method;
using Core::Value;

const Method* FindMethod(const Core::Type& type, std::string_view name) {
    std::vector<const Method*> methods = TypeExtend::InstanceMethods(type);
    std::erase_if(methods, [&](const Method* method) { return method->Name() != name; });
    if (methods.size() > 1) {
        throw Core::MissingMemberError(fmt::format("{} has several methods named {}", type.FullName(), name));
    }
    return methods.empty() ? nullptr : methods.front();
}

template <class T>
bool TakesOnly(const Method& method) {
    return method.Parameters().size() == 1 && method.Parameters().front().ValueType() == Core::TypeOf<T>();
}

// Fits the arguments to the method's parameters. With args of 1 and 2, a method of three
// parameters gets 1, 2 and an empty Value, and a method of one parameter gets just 1.
std::vector<Value> FitArguments(const Method& method, const Value& sender, const std::vector<Value>& args) {
    std::vector<Value> fitted;
    if (TakesOnly<std::vector<Value>>(method)) {
        fitted.emplace_back(args);
    } else if (TakesOnly<EventArgs>(method)) {
        fitted.emplace_back(EventArgs{sender, args});
    } else {
        fitted = args;
        fitted.resize(method.Parameters().size());
    }
    return fitted;
}

// A null result never ends the event and is not shown to `result`. A returned true ends it even if
// `result` turns it down.
bool EndsEvent(const Value& returned, const EventDispatcher::ResultTest& result) {
    return !returned.IsNull() && ((result && result(returned)) || returned == Value(true));
}

}  // namespace

// Priority and key are left out, which keeps equal entries on equal hashes. One method added with
// two priorities shares a hash, and operator== tells the two entries apart.
std::size_t EventDispatcher::EventList::Hash::operator()(const EventData& data) const {
    return data.listener.Life().Hash() ^ std::hash<const Method*>()(data.methodInfo);
}

void EventDispatcher::EventList::Add(const EventData& data) {
    if (!set_.insert(data).second) return;
    list_.push_back(data);
    needSort_ = true;
}

void EventDispatcher::EventList::RemoveAt(std::size_t index) {
    if (index >= list_.size()) return;
    // The set goes first, since its key is read from the list element that the next line destroys.
    set_.erase(list_[index]);
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
}

void EventDispatcher::EventList::RemoveWhere(const std::function<bool(const EventData&)>& matches) {
    // Runs backwards, so a removal shifts only entries already visited. The test comes before the
    // decrement takes effect, so an empty list is never entered and index 0 is still handled.
    for (std::size_t index = list_.size(); index-- > 0;) {
        if (matches(list_[index])) RemoveAt(index);
    }
}

const std::vector<EventDispatcher::EventData>& EventDispatcher::EventList::Sorted() {
    // Only Add sets the flag, because removals keep the order. The sort must be stable: new
    // entries are appended, and so stay behind older ones of equal priority.
    if (std::exchange(needSort_, false)) std::ranges::stable_sort(list_, {}, &EventData::priority);
    return list_;
}

void EventDispatcher::AddListener(const Value& type, const Listener& listener, const Method& method, int priority) {
    events[type].Add({type, listener, priority, &method});
}

void EventDispatcher::AddListener(const Value& type, const BoundMethod& handler, int priority) {
    AddListener(type, handler.target, handler.method, priority);
}

void EventDispatcher::AddListener(const Value& type, const Listener& listener, std::string_view methodName,
                                  int priority) {
    // The listener must be set here, as the name is looked up in its type. A static method without
    // a listener goes through the overload that takes a Method.
    if (const Method* method = FindMethod(listener->GetType(), methodName)) {
        AddListener(type, listener, *method, priority);
    }
}

void EventDispatcher::RemoveListener(const Listener& listener) {
    for (auto& [type, list] : events) {
        list.RemoveWhere([&](const EventData& entry) { return entry.listener == listener; });
    }
}

void EventDispatcher::RemoveListenner(const Value& type, const Listener& listener, const Method& method) {
    if (EventList* list = Find(type)) {
        list->RemoveWhere(
            [&](const EventData& entry) { return entry.listener == listener && entry.methodInfo == &method; });
    }
}

void EventDispatcher::RemoveListenner(const Value& type, const Listener& listener, std::string_view methodName) {
    if (const Method* method = FindMethod(listener->GetType(), methodName)) RemoveListenner(type, listener, *method);
}

void EventDispatcher::RemoveEvent(const Value& type) {
    events.erase(type);
}

void EventDispatcher::Dispatch(const Value& type, const Value& sender, const Filter& filter, const ResultTest& result,
                               const std::vector<Value>& args) {
    if (!Find(type)) return;
    // A copy, because a listener may add entries, which can move the vector's storage, or remove
    // the whole event.
    const std::vector<EventData> snapshot = Find(type)->Sorted();
    // The list ascends, so it is read from the back: entries A, B and C with priorities 0, 5 and 5
    // are called as C, B, A.
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        // Looked up anew for each entry, since an earlier listener may have called RemoveEvent and
        // destroyed the list.
        EventList* list = Find(type);
        if (!list || !list->Contains(*entry)) continue;

        const Method& method = *entry->methodInfo;
        Core::Instance target;
        if (!method.IsStatic()) {
            // An instance method cannot run without its object, so the entry is dropped, under
            // this key only. The loop is not disturbed, as it walks the copy.
            if (!entry->listener) {
                RemoveListenner(type, entry->listener, method);
                continue;
            }
            // Static methods never get this far, so the filter does not apply to them.
            if (filter && filter(*entry->listener)) continue;
            target = Core::Instance::Of(*entry->listener);
        }
        if (EndsEvent(method.Invoke(target, FitArguments(method, sender, args)), result)) {
            // The listener may be unset here, as it can be for a static method.
            const std::string who = entry->listener ? entry->listener->ToString() : "";
            Core::Log::Info(fmt::format("事件被中断！！ obj = {}   method ={}", who, method.Name()));
            return;
        }
    }
}

EventDispatcher::EventList* EventDispatcher::Find(const Value& type) {
    const auto found = events.find(type);
    return found == events.end() ? nullptr : &found->second;
}

}  // namespace Vek::Event
