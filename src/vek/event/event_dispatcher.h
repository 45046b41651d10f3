#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/reflection.h"

namespace Vek::Event {

/// A listener whose only parameter is this gets the whole dispatch.
struct EventArgs {
    Core::Value sender;
    std::vector<Core::Value> args;
};

/// A described method with the object to call it on, which is unset for a static method.
struct BoundMethod {
    Core::Ref<Core::Object> target;
    const Core::Method& method;
};

/// Calls the described methods listed under a key. Keys compare by value. Listeners are held weakly, and one that has
/// been destroyed is dropped. Main thread only.
class EventDispatcher {
public:
    using Listener = Core::Ref<Core::Object>;
    using Filter = std::function<bool(Core::Object& listener)>;
    using ResultTest = std::function<bool(const Core::Value& returned)>;

    struct EventData {
        Core::Value event_type;
        Listener listener;
        int priority = 0;
        const Core::Method* methodInfo = nullptr;

        bool operator==(const EventData&) const = default;
    };

    /// The entries of one key, without duplicates.
    class EventList {
    public:
        void Add(const EventData& data);

        /// Does nothing for an index past the end.
        void RemoveAt(std::size_t index);
        void RemoveWhere(const std::function<bool(const EventData&)>& matches);
        bool Contains(const EventData& data) const { return set_.contains(data); }
        bool NeedSort() const { return needSort_; }

        /// By ascending priority, and within one priority in the order added.
        const std::vector<EventData>& Sorted();

    private:
        struct Hash {
            std::size_t operator()(const EventData& data) const;
        };

        std::vector<EventData> list_;
        std::unordered_set<EventData, Hash> set_;
        bool needSort_ = false;
    };

    /// Adding the same listener, method and priority again does nothing.
    void AddListener(const Core::Value& type, const Listener& listener, const Core::Method& method, int priority = 0);
    void AddListener(const Core::Value& type, const BoundMethod& handler, int priority = 0);

    /// Ignores a name that no method of the listener has, and throws MissingMemberError for one that several share.
    void AddListener(const Core::Value& type, const Listener& listener, std::string_view methodName, int priority = 0);

    /// Removes the listener under every key. An unset one stands for all static methods.
    void RemoveListener(const Listener& listener);

    /// Removes one method of the listener under one key. The name is looked up as in AddListener.
    void RemoveListenner(const Core::Value& type, const Listener& listener, const Core::Method& method);
    void RemoveListenner(const Core::Value& type, const Listener& listener, std::string_view methodName);

    void RemoveEvent(const Core::Value& type);

    /// Calls the key's listeners from the highest priority down, the latest first within one priority.
    ///
    /// A method whose only parameter is a `std::vector<Core::Value>` or an EventArgs gets all of `args`. Any other gets
    /// as many as it takes, with defaults for those missing. Listeners for which `filter` is true are left out, and so
    /// are those added or removed while this runs. The event ends at a listener that returns true, or a value that
    /// `result` accepts, and at one that throws.
    void Dispatch(const Core::Value& type, const Core::Value& sender = {}, const Filter& filter = {},
                  const ResultTest& result = {}, const std::vector<Core::Value>& args = {});

protected:
    std::unordered_map<Core::Value, EventList> events;

private:
    EventList* Find(const Core::Value& type);
};

}  // namespace Vek::Event
