#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/reflection.h"
#include "platform/scene/scene_item.h"

namespace Engine {

/// One call that an asset file binds to an event: `{target: $door:Door, call: Knock, args: [3]}`.
struct EventBinding {
    Ref<SceneItem> target;  ///< A component or an object. The binding lapses with it.
    std::string type;       ///< In place of a target: the full name of a class with a static method.
    std::string call;       ///< A described method, or a writable field or property to set.

    /// When absent, the event's own arguments are passed, if the method takes any.
    std::optional<std::vector<Core::Value>> args;

    void Invoke(std::span<const Core::Value> eventArguments) const;

    /// The most derived method named `call` with that many parameters, or null.
    const Core::Method* FindMethod(const Core::Type& on, std::size_t argumentCount) const;

    static void Describe(Core::TypeBuilder<EventBinding>& type);
};

/// What every BoundEvent shares. In a file such an event is written as the list of its bindings.
struct BoundEventBase {
    std::vector<EventBinding> bindings;

    static void Describe(Core::TypeBuilder<BoundEventBase>& type);
};

/// An event that designers bind in asset files, and that code can also listen to. Bindings run first. A clone gets the
/// bindings but not the handlers, and Clear removes the handlers only.
template <class... Args>
class BoundEvent : public BoundEventBase, public Core::Event<Args...> {
public:
    void Raise(Args... args) const {
        const Core::Event<Args...> handlers = *this;
        if (!bindings.empty()) {
            const std::vector<Core::Value> boxed{Core::Value(args)...};
            for (const EventBinding& binding : std::vector(bindings)) binding.Invoke(boxed);
        }
        handlers.Raise(args...);
    }

    bool IsEmpty() const { return bindings.empty() && Core::Event<Args...>::IsEmpty(); }

    static void Describe(Core::TypeBuilder<BoundEvent>& type) { type.template Base<BoundEventBase>(); }
};

}  // namespace Engine
