#pragma once

#include "platform/core/reflection.h"

namespace Vek::Event {

/// Marks a method as a listener of one key. Higher priorities are called first.
struct ListenEventType {
    Core::Value eventType;
    int priority = 0;

    static void Describe(Core::TypeBuilder<ListenEventType>& type);
};

/// Marks a method as a listener of every value of a described enumeration. Any other type is ignored.
struct ListenAllEvent {
    const Core::Type* eventType = nullptr;
    int priority = 0;

    static void Describe(Core::TypeBuilder<ListenAllEvent>& type);
};

/// Marks a type as a set of event keys, for tools. The bus does not read it.
struct EventTag {
    static void Describe(Core::TypeBuilder<EventTag>& type);
};

}  // namespace Vek::Event
