/*
 * Runs the calls that asset files bind to events, looking each member up by name when the event is
 * raised. BoundEvent::Raise boxes the arguments and hands them to Invoke on each binding, which
 * picks a method or data member by their number.
 */
#include "platform/scene/bound_event.h"

#include <fmt/core.h>

namespace Engine {

const Core::Method* EventBinding::FindMethod(const Core::Type& on, std::size_t argumentCount) const {
    const Core::Method* found = nullptr;
    for (const Core::Method* method : on.FindMethods(call)) {
        if (method->Parameters().size() == argumentCount) found = method;
    }
    return found;
}

void EventBinding::Invoke(std::span<const Core::Value> eventArguments) const {
    if (type.empty() && !target) return;
    const Core::Value object = target;
    const Core::Type* on = type.empty() ? object.GetType() : Core::Types::Find(type);
    if (!on) throw Core::MissingMemberError("There is no class " + type);

    const std::span<const Core::Value> arguments = args ? *args : eventArguments;
    const Core::DataMember* member = on->FindDataMember(call);
    if (const Core::Method* method = FindMethod(*on, arguments.size())) {
        method->Invoke(object, arguments);
    } else if (const Core::Method* plain = FindMethod(*on, 0)) {
        // The second choice, whatever arguments there are: an event raised with one number can
        // call a Knock that has no parameters, and the number is dropped. A field or property of
        // that name is set only when neither kind of method is found.
        plain->Invoke(object);
    } else if (member && arguments.size() == 1) {
        member->Set(object, arguments.front());
    } else {
        throw Core::MissingMemberError(
            fmt::format("{} has no '{}' that takes {} arguments", on->FullName(), call, arguments.size()));
    }
}

void EventBinding::Describe(Core::TypeBuilder<EventBinding>& type) {
    type.Name("Engine.EventBinding");
    type.Field("target", &EventBinding::target).Field("type", &EventBinding::type);
    type.Field("call", &EventBinding::call).Field("args", &EventBinding::args);
}

void BoundEventBase::Describe(Core::TypeBuilder<BoundEventBase>& type) {
    type.Name("Engine.BoundEvent").Field("bindings", &BoundEventBase::bindings);
}

REGISTER_TYPE(EventBinding);
REGISTER_TYPE(BoundEventBase);

}  // namespace Engine
