/*
 * Reads, writes and calls members of an object by name at run time. Each access goes through
 * TypeOf, which turns an absent object into an error, and then FindMember, which picks one
 * instance member out of the type's list. The found member does the actual work on the object, and
 * a null from FindMember becomes a null result or a skipped write.
 */
#include "foundation/util/object_extension.h"

#include <algorithm>

#include <fmt/core.h>

namespace Tarn::Util::ObjectExtension {
namespace {

const Core::Type& TypeOf(const AnyObject& obj) {
    if (!obj) throw Core::NullReferenceError("The object is absent");
    return *obj.GetType();
}

/// The most derived instance member of that name, or null.
template <class Member>
const Member* FindMember(const std::vector<const Member*>& members, std::string_view name) {
    // The search runs backwards because it counts on derived members standing after inherited
    // ones; a forward search would pick the base's member when a derived type reuses the name.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member* member) {
        return !member->IsStatic() && member->Name() == name;
    });
    return found == members.rend() ? nullptr : *found;
}

bool TakeTheSameParameters(const Core::Method& a, const Core::Method& b) {
    // With both ends given, std::equal also reports lists of different length as unequal instead
    // of reading past the shorter one.
    return std::equal(
        a.Parameters().begin(), a.Parameters().end(), b.Parameters().begin(), b.Parameters().end(),
        [](const Core::Parameter& x, const Core::Parameter& y) { return x.ValueType() == y.ValueType(); });
}

}  // namespace

Core::Value GetField(AnyObject obj, std::string_view fieldName) {
    const Core::DataMember* field = FindMember(TypeOf(obj).Fields(), fieldName);
    return field ? field->Get(obj) : nullptr;
}

void SetField(AnyObject obj, std::string_view fieldName, const Core::Value& value) {
    if (const Core::DataMember* field = FindMember(TypeOf(obj).Fields(), fieldName)) field->Set(obj, value);
}

Core::Value GetProperty(AnyObject obj, std::string_view propertyName) {
    const Core::DataMember* property = FindMember(TypeOf(obj).Properties(), propertyName);
    return property ? property->Get(obj) : nullptr;
}

void SetProperty(AnyObject obj, std::string_view propertyName, const Core::Value& value) {
    if (const Core::DataMember* property = FindMember(TypeOf(obj).Properties(), propertyName))
        property->Set(obj, value);
}

Core::Value InvokeMethod(AnyObject obj, std::string_view methodName, const std::vector<Core::Value>& param) {
    const std::vector<const Core::Method*> named = TypeOf(obj).FindMethods(methodName);
    const Core::Method* method = FindMember(named, methodName);
    if (!method) return nullptr;
    // An override shares its parameters with the method it replaces, so several entries of one
    // name are not yet an overload. A base and a derived f(int) pass and the derived one runs,
    // while f(int) beside f(float) throws, whatever arguments were given. Static methods are left
    // out of the comparison.
    for (const Core::Method* other : named) {
        if (!other->IsStatic() && !TakeTheSameParameters(*other, *method)) {
            throw Core::MissingMemberError(
                fmt::format("{} has several methods {}", TypeOf(obj).FullName(), methodName));
        }
    }
    return method->Invoke(obj, param);
}

}  // namespace Tarn::Util::ObjectExtension
