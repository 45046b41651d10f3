#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/convert.h"
#include "platform/core/reflection.h"

namespace Tarn::Util {

/// An argument that stands for an object itself, never a copy: the object, any pointer or Ref to it, or a Core::Value.
class AnyObject : public Core::Instance {
public:
    template <class T>
    AnyObject(T&& object) : Instance(Find(object)) {}  // NOLINT(bugprone-forwarding-reference-overload)

private:
    template <class T>
    static Instance Find(T& object) {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::is_same_v<const T, const Core::Value> || std::is_base_of_v<Instance, T>) {
            return object;
        } else if constexpr (requires { *object; }) {
            return object ? Of(*object) : Instance();
        } else {
            return Of(object);
        }
    }
};

/// Conversion of any value, and access by name to the described instance members of an object, public or not.
/// A member that is missing reads as null and ignores writes; one that rejects a value, or throws, passes its error on.
/// An absent object is a Core::NullReferenceError.
namespace ObjectExtension {

/// `obj` converted as by Core::Convert::Coerce, or the default of T if that fails for any reason.
template <class T>
T CastType(const Core::Value& obj) {
    try {
        return Core::Convert::To<T>(obj);
    } catch (const Core::Exception&) {
        return T();
    }
}

Core::Value GetField(AnyObject obj, std::string_view fieldName);
void SetField(AnyObject obj, std::string_view fieldName, const Core::Value& value);
Core::Value GetProperty(AnyObject obj, std::string_view propertyName);
void SetProperty(AnyObject obj, std::string_view propertyName, const Core::Value& value);

/// The method's result, or null if it has none. Throws Core::MissingMemberError if the name is overloaded.
Core::Value InvokeMethod(AnyObject obj, std::string_view methodName, const std::vector<Core::Value>& param = {});

}  // namespace ObjectExtension
}  // namespace Tarn::Util
