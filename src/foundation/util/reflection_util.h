#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/object_extension.h"
#include "platform/core/reflection.h"

/// Lookups in the registry of described types, and on the call stack.
namespace Tarn::Util::ReflectionUtil {

namespace Detail {
const Core::DataMember& PublicProperty(const Core::Type& type, std::string_view name);
}

/// The first marker of type T on that type or method itself, not on a base; null if there is none.
template <class T>
const T* GetAttribute(const Core::Declaration& typeOrMethod) {
    return typeOrMethod.Marker<T>();
}

/// A public property, static or not, converted by ObjectExtension::CastType; the default of T for a null target.
/// Throws Core::MissingMemberError if there is no such property.
template <class T>
T GetValue(AnyObject target, std::string_view propertyName) {
    if (!target) return T();
    return ObjectExtension::CastType<T>(Detail::PublicProperty(*target.GetType(), propertyName).Get(target));
}

/// Writes the property that GetValue reads. False for a null target.
bool SetValue(AnyObject target, std::string_view propertyName, const Core::Value& value);

/// Those that the type itself declares, of any access.
std::vector<const Core::DataMember*> GetAllStaticFields(const Core::Type& type);

/// Those that the class itself declares, of any access; nothing for an interface, a value type or an enumeration.
std::optional<std::vector<const Core::Method*>> GetStaticMethods(const Core::Type& type);

/// Whether `baseType` is in the chain of base classes. The type itself and its interfaces do not count.
bool IsSubClass(const Core::Type& type, const Core::Type& baseType);

/// The public subclasses that are registered in the type's own module.
std::vector<const Core::Type*> GetSubClasses(const Core::Type& type);

/// The registered classes of the caller's module whose full name contains the text anywhere.
std::vector<const Core::Type*> GetClassesInNamespace(std::string_view namespcae,
                                                     std::string_view module = REFLECTION_MODULE);

/// The signature of the calling function.
std::string GetCurrentMethod(std::source_location caller = std::source_location::current());

/// The signature of the function that called the calling one, within the limits of Core::CallerName.
std::string GetFatherMethod();

}  // namespace Tarn::Util::ReflectionUtil
