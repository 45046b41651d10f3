/*
 * Implements what leaves share, with the template bodies kept here and instantiated explicitly for
 * the supported value types. Numbers convert through ToInteger, and JString's Opt accessors parse
 * through ParseOr.
 */
#include "data/json/j_value.h"

#include <functional>

#include "data/json/json_writer.h"
#include "data/util/general_text.h"
#include "platform/core/number.h"

namespace Tarn::Data::Json {
namespace {

template <class Integer, class T>
Integer ToInteger(T value) {
    if constexpr (std::integral<T>) {
        // Narrowing wraps modulo 2^32: a JLong of 4294967297 reads as the int 1.
        return static_cast<Integer>(value);
    } else {
        return Core::Number::Saturate<Integer>(value);
    }
}

template <class T>
T ParseOr(const std::optional<std::string>& text, T def) {
    // The default serves both for absent text and for text that does not parse as T.
    return text ? Core::Number::TryParse<T>(*text).value_or(def) : def;
}

}  // namespace

template <class T>
Core::Value JValueOf<T>::Value() const {
    return value;
}

template <class T>
void JValueOf<T>::Write(JsonWriter& writer) const {
    writer.Write(value);
}

template <class T>
std::string JValueOf<T>::ToString() const {
    if constexpr (std::is_arithmetic_v<T>) {
        return GeneralText(value);
    } else {
        return value.value_or("");
    }
}

template <class T>
bool JValueOf<T>::Equals(const JToken& other) const {
    // The cast demands the same value type, so a JInt of 1 differs from a JLong or a JDouble of 1.
    // A NaN leaf is unequal even to itself.
    const auto* leaf = dynamic_cast<const JValueOf*>(&other);
    return leaf && leaf->value == value;
}

template <class T>
std::size_t JValueOf<T>::GetHashCode() const {
    return std::hash<T>()(value);
}

template <class T>
std::int32_t JNumber<T>::AsInt() const {
    return ToInteger<std::int32_t>(this->value);
}

template <class T>
std::int64_t JNumber<T>::AsLong() const {
    return ToInteger<std::int64_t>(this->value);
}

template <JType kType>
void JEmpty<kType>::Write(JsonWriter& writer) const {
    writer.Write(std::nullopt);
}

// Other sources see only the declarations, so a new value type must be added to these lists or its
// members will not link.
template class JValueOf<bool>;
template class JValueOf<std::int32_t>;
template class JValueOf<std::int64_t>;
template class JValueOf<float>;
template class JValueOf<double>;
template class JValueOf<std::optional<std::string>>;
template class JNumber<std::int32_t>;
template class JNumber<std::int64_t>;
template class JNumber<float>;
template class JNumber<double>;
template class JEmpty<JType::Null>;
template class JEmpty<JType::None>;

bool JString::OptBool(bool def) const {
    return ParseOr(value, def);
}
std::int32_t JString::OptInt(std::int32_t def) const {
    return ParseOr(value, def);
}
std::int64_t JString::OptLong(std::int64_t def) const {
    return ParseOr(value, def);
}
float JString::OptFloat(float def) const {
    return ParseOr(value, def);
}
double JString::OptDouble(double def) const {
    return ParseOr(value, def);
}

}  // namespace Tarn::Data::Json
