#pragma once

#include <utility>

#include "platform/core/event.h"
#include "platform/core/reflection.h"

namespace Vek::Event {

/// A value of any type that announces its changes. Assigning an equal value does nothing; null equals only null.
class EventProperty {
public:
    EventProperty() = default;
    explicit EventProperty(Core::Value first) : value(std::move(first)) {}

    const Core::Value& Value() const { return value; }
    void SetValue(const Core::Value& next) {
        if (Store(next)) OnValueChange.Raise(next);
    }

    /// Raised once the new value is stored.
    Core::Event<const Core::Value&> OnValueChange;

protected:
    /// Tells whether that was a change.
    bool Store(const Core::Value& next) {
        if (value == next) return false;
        value = next;
        return true;
    }

    Core::Value value;
};

/// The typed view of an EventProperty. Each view raises only its own event.
template <class T>
class EventPropertyOf : public EventProperty {
public:
    explicit EventPropertyOf(const T& first) : EventProperty(Core::Value(first)) {}

    /// Throws InvalidCastError when something else has been stored through the untyped view.
    T Value() const { return value.template AsOrDefault<T>(); }
    void SetValue(const T& next) {
        if (Store(next)) OnValueChange.Raise(next);
    }

    Core::Event<const T&> OnValueChange;
};

}  // namespace Vek::Event
