#include "foundation/util/require_components.h"

#include <algorithm>

namespace Tarn::Util {
namespace {

template <class Marker>
const std::vector<const Core::Type*>& RequiredBy(const Core::Type& type) {
    for (const Core::Type* marked = &type; marked; marked = marked->Base()) {
        if (const Marker* marker = marked->Marker<Marker>()) return marker->Types;
    }
    throw Core::ArgumentError(type.FullName() + " is not marked with " + Core::TypeOf<Marker>().Name());
}

}  // namespace

bool RequireComponents::Check(const Core::Type& type, const Engine::SceneObject& target) {
    return std::ranges::all_of(RequiredBy<RequireComponents>(type),
                               [&](const Core::Type* required) { return target.GetComponent(*required) != nullptr; });
}

Engine::Ref<Engine::Component> RequireOneOfComponents::Find(const Core::Type& type, const Engine::SceneObject& target) {
    for (const Core::Type* required : RequiredBy<RequireOneOfComponents>(type)) {
        if (Engine::Ref<Engine::Component> component = target.GetComponent(*required)) return component;
    }
    return {};
}

bool RequireOneOfComponents::Check(const Core::Type& type, const Engine::SceneObject& target) {
    return Find(type, target) != nullptr;
}

}  // namespace Tarn::Util
