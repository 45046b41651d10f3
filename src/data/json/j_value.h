#pragma once

#include "data/json/j_token.h"

namespace Tarn::Data::Json {

/// A leaf that holds a boolean, a number or a string.
class JValue : public JToken {
public:
    virtual Core::Value Value() const = 0;

    Core::Value AsValue() const override { return Value(); }
    Core::Value GetValue() const override { return Value(); }
    Core::Value OptValue(Core::Value) const override { return Value(); }
    std::string OptString(std::string) const override { return ToString(); }

protected:
    using JToken::JToken;
};

/// What every leaf does alike with its value of type `T`.
template <class T>
class JValueOf : public JValue {
public:
    Core::Value Value() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override;
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;

    T value;

protected:
    JValueOf(JType type, T initial) : JValue(type), value(std::move(initial)) {}
};

class JBool final : public JValueOf<bool> {
public:
    explicit JBool(bool initial) : JValueOf(JType::Bool, initial) {}

    bool AsBool() const override { return value; }
    std::optional<bool> GetBool() const override { return value; }
    bool OptBool(bool) const override { return value; }
};

/// A number, which reads as any of the four number types. A fraction read as an integer is cut toward zero and held
/// within the integer's range, NaN giving 0. A 64-bit integer read as a 32-bit one keeps its low bits.
template <class T>
class JNumber final : public JValueOf<T> {
public:
    explicit JNumber(T initial) : JValueOf<T>(JType::Number, initial) {}

    std::int32_t AsInt() const override;
    std::int64_t AsLong() const override;
    float AsFloat() const override { return static_cast<float>(this->value); }
    double AsDouble() const override { return static_cast<double>(this->value); }

    std::optional<std::int32_t> GetInt() const override { return AsInt(); }
    std::optional<std::int64_t> GetLong() const override { return AsLong(); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    std::optional<double> GetDouble() const override { return AsDouble(); }

    std::int32_t OptInt(std::int32_t) const override { return AsInt(); }
    std::int64_t OptLong(std::int64_t) const override { return AsLong(); }
    float OptFloat(float) const override { return AsFloat(); }
    double OptDouble(double) const override { return AsDouble(); }
};

using JInt = JNumber<std::int32_t>;
using JLong = JNumber<std::int64_t>;
using JFloat = JNumber<float>;
using JDouble = JNumber<double>;

/// A string. Without text it is written as null. The Opt accessors parse the text, with "." as the decimal point.
class JString final : public JValueOf<std::optional<std::string>> {
public:
    explicit JString(std::optional<std::string> text) : JValueOf(JType::String, std::move(text)) {}

    std::string AsString() const override { return ToString(); }
    std::optional<std::string> GetString() const override { return value; }

    bool OptBool(bool def) const override;
    std::int32_t OptInt(std::int32_t def) const override;
    std::int64_t OptLong(std::int64_t def) const override;
    float OptFloat(float def) const override;
    double OptDouble(double def) const override;
};

/// A token without a value: it is written as null, and equals every other of its type.
template <JType kType>
class JEmpty final : public JToken {
public:
    JEmpty() : JToken(kType) {}
    explicit JEmpty(std::string_view name) : JToken(kType) { Name = name; }

    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return "null"; }
    bool Equals(const JToken& other) const override { return other.Is(kType); }
    std::size_t GetHashCode() const override { return 0; }
};

/// JSON's null.
using JNull = JEmpty<JType::Null>;

/// What a lookup gives when there is nothing to find.
using JNone = JEmpty<JType::None>;

}  // namespace Tarn::Data::Json
