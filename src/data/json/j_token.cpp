#include "data/json/j_token.h"

#include <array>
#include <functional>

#include <fmt/core.h>

#include "data/collections/untyped_list.h"
#include "data/json/j_array.h"
#include "data/json/j_object.h"
#include "data/json/j_value.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace Tarn::Data::Json {
namespace {

JTokenPtr Build(JsonReader& reader);

JTokenPtr BuildObject(JsonReader& reader) {
    JObjectPtr object = New<JObject>();
    while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
        const std::string name = reader.Text();
        reader.Read();
        object->Set(name, Build(reader));
    }
    return object;
}

JTokenPtr BuildArray(JsonReader& reader) {
    JArrayPtr array = New<JArray>();
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) array->Add(Build(reader));
    return array;
}

/// The token at the reader's position, with everything inside it.
JTokenPtr Build(JsonReader& reader) {
    const JsonReader::Scalar& value = reader.ScalarValue();
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return BuildObject(reader);
        case JsonToken::ArrayStart: return BuildArray(reader);
        case JsonToken::Int: return New<JInt>(std::get<std::int32_t>(value));
        case JsonToken::Long:
            if (const auto* number = std::get_if<std::int64_t>(&value)) return New<JLong>(*number);
            throw Core::InvalidCastError(fmt::format("{} does not fit a signed 64-bit integer", reader.Text()));
        case JsonToken::Float: return New<JFloat>(std::get<float>(value));
        case JsonToken::Double: return New<JDouble>(std::get<double>(value));
        case JsonToken::String: return New<JString>(reader.Text());
        case JsonToken::Boolean: return New<JBool>(std::get<bool>(value));
        case JsonToken::Null: return New<JNull>();
        default: return nullptr;
    }
}

/// Stores the box's content in `token` if it is one of the types given.
template <class... T>
bool Unbox(const Core::Value& box, JTokenPtr& token) {
    return ((box.Is<T>() && (token = JToken::Create(box.As<T>()))) || ...);
}

template <class... Token>
bool UnboxToken(const Core::Value& box, JTokenPtr& token) {
    return Unbox<JTokenPtr, JValuePtr, JPtr<Token>...>(box, token);
}

JTokenPtr FromBox(const Core::Value& box, int depth) {
    JTokenPtr token = std::nullopt;
    if (box.IsNull() || Unbox<std::string, bool, std::int32_t, std::int64_t, float, double>(box, token) ||
        UnboxToken<JCollection, JObject, JArray, JBool, JInt, JLong, JFloat, JDouble, JString, JNull, JNone>(box,
                                                                                                             token)) {
        return token;
    }
    if (const auto items = ListItems(box)) {
        CheckNesting(depth);
        return JArray::From(*items, [&](const Core::Value& item) { return FromBox(item, depth + 1); });
    }
    throw JInvalidTypeException(
        fmt::format("Can not cast from {} to Tarn.Data.Json.JToken!", box.GetType()->FullName()));
}

std::string JsonText(const JToken& token, bool pretty) {
    JsonWriter writer;
    writer.PrettyPrint = pretty;
    token.Write(writer);
    return writer.ToString();
}

}  // namespace

JTokenPtr JToken::Parse(std::string text) {
    JsonReader reader(std::move(text));
    reader.Read();
    return Build(reader);
}

JTokenPtr JToken::OptParse(std::string text, JTokenPtr def) {
    try {
        return Parse(std::move(text));
    } catch (const std::exception&) {
        return def;
    }
}

JTokenPtr JToken::Create(const Core::Value& value) {
    return FromBox(value, 1);
}

JTokenPtr JToken::ArrayOf(const std::vector<JTokenPtr>& elements) {
    return JArray::From(elements, std::identity());
}

JTokenPtr JToken::operator[](int) const {
    throw WrongKind("Get[int]");
}
void JToken::Set(int, JTokenPtr) {
    throw WrongKind("Set[int]");
}
JTokenPtr JToken::operator[](std::string_view) const {
    throw WrongKind("Get[string]");
}
void JToken::Set(std::string_view, JTokenPtr) {
    throw WrongKind("Set[string]");
}
int JToken::Count() const {
    throw WrongKind("Count");
}
JTokenPtr JToken::Get(std::string_view path) const {
    return New<JNone>(path);
}

Core::Value JToken::AsValue() const {
    throw WrongKind("AsValue");
}
bool JToken::AsBool() const {
    throw WrongKind("AsBool");
}
std::int32_t JToken::AsInt() const {
    throw WrongKind("AsInt");
}
std::int64_t JToken::AsLong() const {
    throw WrongKind("AsLong");
}
float JToken::AsFloat() const {
    throw WrongKind("AsFloat");
}
double JToken::AsDouble() const {
    throw WrongKind("AsDouble");
}
std::string JToken::AsString() const {
    throw WrongKind("AsString");
}
JCollectionPtr JToken::AsCollection() {
    throw WrongKind("AsCollection");
}
JArrayPtr JToken::AsArray() {
    throw WrongKind("AsArray");
}
JObjectPtr JToken::AsObject() {
    throw WrongKind("AsObject");
}

Core::Value JToken::GetValue() const {
    return {};
}
std::optional<bool> JToken::GetBool() const {
    return {};
}
std::optional<std::int32_t> JToken::GetInt() const {
    return {};
}
std::optional<std::int64_t> JToken::GetLong() const {
    return {};
}
std::optional<float> JToken::GetFloat() const {
    return {};
}
std::optional<double> JToken::GetDouble() const {
    return {};
}
std::optional<std::string> JToken::GetString() const {
    return {};
}
JCollectionPtr JToken::GetCollection() {
    return {};
}
JArrayPtr JToken::GetArray() {
    return {};
}
JObjectPtr JToken::GetObject() {
    return {};
}

Core::Value JToken::OptValue(Core::Value def) const {
    return def;
}
bool JToken::OptBool(bool def) const {
    return def;
}
std::int32_t JToken::OptInt(std::int32_t def) const {
    return def;
}
std::int64_t JToken::OptLong(std::int64_t def) const {
    return def;
}
float JToken::OptFloat(float def) const {
    return def;
}
double JToken::OptDouble(double def) const {
    return def;
}
std::string JToken::OptString(std::string def) const {
    return def;
}
JCollectionPtr JToken::OptCollection(JCollectionPtr def) {
    return def;
}
JArrayPtr JToken::OptArray(JArrayPtr def) {
    return def;
}
JObjectPtr JToken::OptObject(JObjectPtr def) {
    return def;
}

std::string JToken::ToString() const {
    return JsonText(*this, false);
}
std::string JToken::ToFormatString() const {
    return JsonText(*this, true);
}
bool JToken::Equals(const JToken& other) const {
    return this == &other;
}
std::size_t JToken::GetHashCode() const {
    return std::hash<const JToken*>()(this);
}

JInvalidTypeException JToken::WrongKind(std::string_view operation) const {
    constexpr std::array kTypeNames = {"None", "Null", "Bool", "Number", "String", "Object", "Array"};
    return JInvalidTypeException(fmt::format(R"(Try to do {}() on {} token! (name="{}"))", operation,
                                             kTypeNames[static_cast<std::size_t>(type_)], Name.value_or("")));
}

}  // namespace Tarn::Data::Json
