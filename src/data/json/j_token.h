#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/j_ptr.h"
#include "data/json/json_exception.h"
#include "platform/core/reflection.h"

namespace Tarn::Data::Json {

class JsonWriter;

enum class JType { None, Null, Bool, Number, String, Object, Array };

/// A node of a JSON document. Tokens are shared: make them with New or Parse, and hold them by JPtr.
///
/// Every token answers every accessor. The three families differ in what a token of the wrong kind gives:
/// As throws JInvalidTypeException, Get gives nothing, and Opt gives the caller's default.
class JToken {
public:
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;
    virtual ~JToken() = default;

    /// The tree of the first document in `text`, or none if the text holds no token. Throws JsonException as
    /// JsonReader does, and Core::InvalidCastError for an integer that only an unsigned 64-bit type could hold.
    static JTokenPtr Parse(std::string_view text);

    /// As Parse, but gives `def` where that would throw.
    static JTokenPtr OptParse(std::string_view text, JTokenPtr def);

    /// A token for a plain value: JNull for none, a token itself, a leaf for a LeafValue, a JArray for a sequence.
    /// Throws JInvalidTypeException for anything else.
    static JTokenPtr Create(const Core::Value& value);

    template <class T>
    static JTokenPtr Create(const T& value) {
        if constexpr (std::convertible_to<const T&, JTokenPtr>) {
            return OrNull(value);
        } else if constexpr (!std::convertible_to<const T&, std::string_view> && requires { std::begin(value); }) {
            return ArrayOf(CreateEach(value));
        } else {
            return Create(Core::Value(value));
        }
    }

    JType Type() const { return type_; }
    bool Is(JType type) const { return type_ == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsValid() const { return !IsNone() && !IsNull(); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }
    bool IsValue() const { return IsBool() || IsNumber() || IsString(); }

    /// The children of an object or an array. Any other token throws JInvalidTypeException.
    virtual JTokenPtr operator[](int index) const;
    virtual void Set(int index, JTokenPtr value);
    virtual JTokenPtr operator[](std::string_view name) const;
    virtual void Set(std::string_view name, JTokenPtr value);
    virtual int Count() const;

    /// Follows names and indexes joined by ".". Gives a JNone where the path leads to no member or through a leaf;
    /// a bad index into an array throws.
    virtual JTokenPtr Get(std::string_view path) const;

    virtual Core::Value AsValue() const;
    virtual bool AsBool() const;
    virtual std::int32_t AsInt() const;
    virtual std::int64_t AsLong() const;
    virtual float AsFloat() const;
    virtual double AsDouble() const;
    /// A JString without text reads as empty here; GetString tells the two apart.
    virtual std::string AsString() const;
    virtual JCollectionPtr AsCollection();
    virtual JArrayPtr AsArray();
    virtual JObjectPtr AsObject();

    virtual Core::Value GetValue() const;
    virtual std::optional<bool> GetBool() const;
    virtual std::optional<std::int32_t> GetInt() const;
    virtual std::optional<std::int64_t> GetLong() const;
    virtual std::optional<float> GetFloat() const;
    virtual std::optional<double> GetDouble() const;
    virtual std::optional<std::string> GetString() const;
    virtual JCollectionPtr GetCollection();
    virtual JArrayPtr GetArray();
    virtual JObjectPtr GetObject();

    /// These also convert between text and the other leaves.
    virtual Core::Value OptValue(Core::Value def) const;
    virtual bool OptBool(bool def) const;
    virtual std::int32_t OptInt(std::int32_t def) const;
    virtual std::int64_t OptLong(std::int64_t def) const;
    virtual float OptFloat(float def) const;
    virtual double OptDouble(double def) const;
    virtual std::string OptString(std::string def) const;
    virtual JCollectionPtr OptCollection(JCollectionPtr def);
    virtual JArrayPtr OptArray(JArrayPtr def);
    virtual JObjectPtr OptObject(JObjectPtr def);

    /// An enumeration is read from its number, which is how JsonMapper writes it.
    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsLong());
    }
    template <class Enum>
    std::optional<Enum> GetEnum() const {
        return IsNumber() ? std::optional(AsEnum<Enum>()) : std::nullopt;
    }
    template <class Enum>
    Enum OptEnum(Enum def) const {
        return static_cast<Enum>(OptLong(static_cast<std::int64_t>(def)));
    }

    explicit operator bool() const { return AsBool(); }
    explicit operator std::int32_t() const { return AsInt(); }
    explicit operator std::int64_t() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator std::string() const { return AsString(); }

    /// The conversion to an optional, which is the Get family. It has a name because a cast to std::optional would
    /// choose the throwing conversions above.
    template <LeafValue T>
    std::optional<T> ToOptional() const {
        if constexpr (std::same_as<T, bool>) return GetBool();
        if constexpr (std::same_as<T, std::int32_t>) return GetInt();
        if constexpr (std::same_as<T, std::int64_t>) return GetLong();
        if constexpr (std::same_as<T, float>) return GetFloat();
        if constexpr (std::same_as<T, double>) return GetDouble();
        if constexpr (std::same_as<T, std::string>) return GetString();
    }

    /// Throws JsonException for a tree nested beyond kMaxNesting, as one that contains itself is.
    virtual void Write(JsonWriter& writer) const = 0;

    /// Compact JSON for an object or an array; for a leaf, its value as plain text.
    virtual std::string ToString() const;

    /// Indented JSON. Throws JsonException for anything but an object or an array.
    std::string ToFormatString() const;

    /// Leaves are equal when their class and value are; an object or an array equals only itself.
    virtual bool Equals(const JToken& other) const;
    virtual std::size_t GetHashCode() const;

    /// The name under which the token was last stored in an object, or which a JNone failed to find.
    std::optional<std::string> Name;

protected:
    explicit JToken(JType type) : type_(type) {}

    static JTokenPtr OrNull(JTokenPtr token) { return token ? std::move(token) : JTokenPtr(std::nullopt); }

    template <class Sequence>
    static std::vector<JTokenPtr> CreateEach(const Sequence& sequence) {
        std::vector<JTokenPtr> tokens;
        for (const auto& item : sequence) tokens.push_back(Create(item));
        return tokens;
    }

private:
    static JTokenPtr ArrayOf(const std::vector<JTokenPtr>& elements);
    JInvalidTypeException WrongKind(std::string_view operation) const;

    JType type_;
};

}  // namespace Tarn::Data::Json
