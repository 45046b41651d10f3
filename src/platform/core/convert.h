#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/reflection.h"

/// Conversions between boxed values, the same in every locale. The built-in types are bool, char16_t, the integers,
/// float, double, Decimal, DateTime and std::string.
namespace Core::Convert {

/// `value` as a `target`, which may also be an optional or pointer of the type.
///
/// A value of exactly that type is returned as it is, and so is a built-in one when the target is Value. Null stays
/// null unless the target is a value type. Every built-in type converts to and from text, numbers convert to each other
/// (to integers with halves to even) and to and from bool, and characters to and from integers.
/// Throws InvalidCastError for any other pair, FormatError for a text that does not parse, and OverflowError.
Value Coerce(const Value& value, const Type& target);

template <class T>
T To(const Value& value) {
    return Coerce(value, TypeOf<T>()).template AsOrDefault<T>();
}

/// Reads what a person typed: a built-in type, an enumerator's name in any letter case or its number, or a class that
/// converts from std::string. The empty text is null for an optional. Throws like Coerce.
Value FromText(std::string_view text, const Type& target);

/// The text form of any value: empty for null, an enumerator's name, the ToString of an Object or of a class that
/// describes such a method, and for anything else the full name of its type. `pattern` applies to numbers
/// (Number::Format) and date-times (DateTime::ToText).
std::string ToText(const Value& value, std::string_view pattern = {});

/// Writes the arguments of Format in its own way; it returns nothing to leave one to ToText.
using FormatProvider = std::function<std::optional<std::string>(const Value& value, std::string_view pattern)>;

/// Fills in each "{index}", "{index:pattern}" or "{index,width:pattern}". A negative width pads on the right; "{{" and
/// "}}" stand for braces. Throws FormatError for a malformed item or a missing argument.
std::string Format(std::string_view format, std::span<const Value> arguments, const FormatProvider& provider = {});

}  // namespace Core::Convert
