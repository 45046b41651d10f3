/*
 * Answers questions about described types and copies fields between objects. The three Instance
 * functions share VisibleTo, and the header's templates filter their results by marker.
 * GetTypesIsDefined and GetSubTypes instead start from a module's whole type list and erase what
 * does not fit. OverrideValue uses its own, wider field selection.
 */
#include "vek/type_extend.h"

#include <algorithm>

namespace Vek::TypeExtend {
namespace {

using Core::DataMember;
using Core::Method;
using Core::Type;

// Data members match by name alone, whatever their value types. Methods also compare parameter
// types, so overloads stay side by side.
bool SameSignature(const DataMember& a, const DataMember& b) {
    return a.Name() == b.Name();
}

bool SameSignature(const Method& a, const Method& b) {
    const auto sameType = [](const Core::Parameter& x, const Core::Parameter& y) {
        return x.ValueType() == y.ValueType();
    };
    return a.Name() == b.Name() && std::ranges::equal(a.Parameters(), b.Parameters(), sameType);
}

template <class Member>
std::vector<const Member*> VisibleTo(const Type& type, const std::vector<const Member*>& members) {
    std::vector<const Member*> visible;
    for (const Member* member : members) {
        if (member->IsStatic()) continue;
        // A base's private member is skipped before the erase below, so it cannot hide anything
        // either.
        if (member->GetAccess() == Core::Access::Private && member->DeclaredBy() != type) continue;
        // The later of two equal signatures wins, which relies on inherited members being listed
        // before the type's own. A member described again takes its later position: base A, B and
        // own A give B, A.
        std::erase_if(visible, [&](const Member* inherited) { return SameSignature(*inherited, *member); });
        visible.push_back(member);
    }
    return visible;
}

// Checks the type's own markers, then climbs from base to base until one matches or no base is
// left.
bool Carries(const Type& type, const Type& attr) {
    const auto isAttr = [&](const Core::Value& marker) { return Core::Instance(marker).CastTo(attr) != nullptr; };
    return std::ranges::any_of(type.AllMarkers(), isAttr) || (type.Base() && Carries(*type.Base(), attr));
}

// Everything that is not public counts as NonPublic. Unlike VisibleTo, this keeps private
// inherited fields and those with repeated names.
std::vector<const DataMember*> FieldsWith(FieldAccess access, const Type& type) {
    std::vector<const DataMember*> fields = type.Fields();
    std::erase_if(fields, [&](const DataMember* field) {
        const FieldAccess own = field->IsPublic() ? FieldAccess::Public : FieldAccess::NonPublic;
        return field->IsStatic() || (access != FieldAccess::Any && access != own);
    });
    return fields;
}

}  // namespace

std::vector<const DataMember*> InstanceFields(const Type& type) {
    return VisibleTo(type, type.Fields());
}

std::vector<const DataMember*> InstanceProperties(const Type& type) {
    return VisibleTo(type, type.Properties());
}

std::vector<const Method*> InstanceMethods(const Type& type) {
    return VisibleTo(type, type.Methods());
}

std::vector<const Type*> GetTypesIsDefined(const Type& attr) {
    std::vector<const Type*> types = Core::Types::InModule(attr.Module());
    std::erase_if(types, [&](const Type* type) { return !Carries(*type, attr); });
    return types;
}

std::vector<const Type*> GetSubTypes(const Type& basetype) {
    std::vector<const Type*> types = Core::Types::InModule(basetype.Module());
    // The base type itself is dropped, so the result holds only its descendants.
    std::erase_if(types, [&](const Type* type) { return *type == basetype || !type->IsA(basetype); });
    return types;
}

void OverrideValue(Core::Instance oldObj, Core::Instance newObj, FieldAccess flags) {
    if (!oldObj || !newObj) throw Core::ArgumentNullError("OverrideValue needs two objects");
    const std::vector<const DataMember*> sources = FieldsWith(flags, *oldObj.GetType());
    for (const DataMember* target : FieldsWith(flags, *newObj.GetType())) {
        // Takes the first match, so when a name and type occur twice in `oldObj`, the earlier
        // field supplies the value for each matching target.
        const auto source = std::ranges::find_if(sources, [&](const DataMember* field) {
            return field->Name() == target->Name() && field->ValueType() == target->ValueType();
        });
        if (source == sources.end() || !target->CanWrite()) continue;
        // If `oldObj` has hp 5 and a null icon, and `newObj` has hp 1 and an icon, `newObj` ends
        // with hp 5 and its own icon.
        if (const Core::Value value = (*source)->Get(oldObj); !value.IsNull()) target->Set(newObj, value);
    }
}

}  // namespace Vek::TypeExtend
