#pragma once

#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/reflection.h"

/// Searches of the reflection registry.
namespace Vek::TypeExtend {

/// The members of each object of the type, in the type's order: its own of any access, and those it inherits that are
/// not private. Describing a member again in a subclass hides the inherited description, markers and all.
std::vector<const Core::DataMember*> InstanceFields(const Core::Type& type);
std::vector<const Core::DataMember*> InstanceProperties(const Core::Type& type);
std::vector<const Core::Method*> InstanceMethods(const Core::Type& type);

/// Members, each with those of its markers that are a T.
template <class Member, class T>
using MarkedMembers = Core::OrderedMap<const Member*, std::vector<const T*>>;

namespace Detail {

template <class T, class Member>
MarkedMembers<Member, T> KeepMarked(const std::vector<const Member*>& members) {
    MarkedMembers<Member, T> marked;
    for (const Member* member : members) {
        if (auto markers = member->template Markers<T>(); !markers.empty()) marked.Add(member, std::move(markers));
    }
    return marked;
}

}  // namespace Detail

/// Of those members, the ones that carry a T.
template <class T>
MarkedMembers<Core::DataMember, T> GetFieldsIsDefined(const Core::Type& type) {
    return Detail::KeepMarked<T>(InstanceFields(type));
}
template <class T>
MarkedMembers<Core::DataMember, T> GetPropertiesDefined(const Core::Type& type) {
    return Detail::KeepMarked<T>(InstanceProperties(type));
}
template <class T>
MarkedMembers<Core::Method, T> GetMethodsIsDefined(const Core::Type& type) {
    return Detail::KeepMarked<T>(InstanceMethods(type));
}

/// The types of the marker's own module that carry it, or whose bases do.
std::vector<const Core::Type*> GetTypesIsDefined(const Core::Type& attr);

/// The types of `basetype`'s own module that derive from it, however far down.
std::vector<const Core::Type*> GetSubTypes(const Core::Type& basetype);

enum class FieldAccess { Public, NonPublic, Any };

/// Copies into each field of `newObj` with that access the value of `oldObj`'s field of the same name and type, unless
/// it is null. Inherited fields take part, private ones too. Throws ArgumentNullError when an object is missing.
void OverrideValue(Core::Instance oldObj, Core::Instance newObj, FieldAccess flags);

}  // namespace Vek::TypeExtend
