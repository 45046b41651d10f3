/*
 * Answers questions about described types by taking a list from the registry and filtering it
 * down. The static member lookups share OwnStatic, and property access by name goes through
 * Detail::PublicProperty. The search for subclasses tests each type of a module with IsSubClass,
 * which climbs the chain of bases. The two method-name functions use the call site or the return
 * address instead of the registry.
 */
#include "foundation/util/reflection_util.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/diagnostics.h"

namespace Tarn::Util::ReflectionUtil {
namespace {

bool IsClass(const Core::Type& type) {
    return !type.IsValueType() && !type.IsInterface();
}

template <class Member>
std::vector<const Member*> OwnStatic(const Core::Type& type, std::vector<const Member*> members) {
    // The list came in by value, so erasing leaves the caller's list alone. Statics inherited from
    // a base go too, because another type declares them.
    std::erase_if(members, [&](const Member* member) { return !member->IsStatic() || member->DeclaredBy() != type; });
    return members;
}

}  // namespace

const Core::DataMember& Detail::PublicProperty(const Core::Type& type, std::string_view name) {
    // Searched from the back, so the last public match wins. Unlike the lookup in ObjectExtension,
    // this one accepts static properties.
    const auto& all = type.Properties();
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Core::DataMember* property) {
        return property->IsPublic() && property->Name() == name;
    });
    if (found == all.rend()) {
        throw Core::MissingMemberError(fmt::format("{} has no public property {}", type.FullName(), name));
    }
    return **found;
}

bool SetValue(AnyObject target, std::string_view propertyName, const Core::Value& value) {
    if (!target) return false;
    Detail::PublicProperty(*target.GetType(), propertyName).Set(target, value);
    return true;
}

std::vector<const Core::DataMember*> GetAllStaticFields(const Core::Type& type) {
    return OwnStatic(type, type.Fields());
}

std::optional<std::vector<const Core::Method*>> GetStaticMethods(const Core::Type& type) {
    // Nothing means that the type is not a class; a class without static methods of its own gives
    // an empty list instead.
    if (!IsClass(type)) return std::nullopt;
    return OwnStatic(type, type.Methods());
}

bool IsSubClass(const Core::Type& type, const Core::Type& baseType) {
    const Core::Type* base = type.Base();
    // For C derived from B and B from A, asking about C and A first compares B, then recurses and
    // finds A. A missing base ends the climb with false.
    return base && (*base == baseType || IsSubClass(*base, baseType));
}

std::vector<const Core::Type*> GetSubClasses(const Core::Type& type) {
    std::vector<const Core::Type*> types = Core::Types::InModule(type.Module());
    std::erase_if(types, [&](const Core::Type* each) { return !each->IsPublic() || !IsSubClass(*each, type); });
    return types;
}

std::vector<const Core::Type*> GetClassesInNamespace(std::string_view namespcae, std::string_view module) {
    std::vector<const Core::Type*> types = Core::Types::InModule(module);
    std::erase_if(types, [&](const Core::Type* each) {
        // This is a plain substring test on the full name, so "Util" also matches a class called
        // UtilBox in another namespace.
        return !IsClass(*each) || each->FullName().find(namespcae) == std::string::npos;
    });
    return types;
}

std::string GetCurrentMethod(std::source_location caller) {
    // The location is a default argument, which is evaluated where the call is written, and so it
    // names the caller.
    return caller.function_name();
}

// Inlining would make the return address belong to the caller's own frame and shift the answer by
// one level.
[[gnu::noinline]] std::string GetFatherMethod() {
    return Core::CallerName(__builtin_return_address(0));
}

}  // namespace Tarn::Util::ReflectionUtil
