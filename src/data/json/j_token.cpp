/*
 * Builds token trees from text and from boxed values, and supplies the answers a token gives where
 * its class overrides nothing. Parse puts a JsonReader on the first token and lets TreeBuilder
 * recurse from there, while Create sends a box through FromBox, which recurses over lists. In the
 * base accessors, the As family and the indexers throw through WrongKind, the Get family returns
 * an empty result and the Opt family hands back its argument. Concrete classes override just those
 * that fit their kind.
 */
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
#include "data/json/token_arena.h"

namespace Tarn::Data::Json {

/// Builds the tree of one document, in an arena of its own. The children of the containers being read wait on one
/// stack each, so that every container is made only once it is complete, with room for exactly what it holds.
class TreeBuilder {
public:
    // The arena is allocated apart from the builder and is not deleted here, because the tokens
    // made in it outlive the builder. The destructor calls Seal instead, also when a parse throws.
    // It does so before the two stacks are destroyed, so they may still hold tokens at that
    // moment.
    explicit TreeBuilder(JsonReader& reader) : reader_(reader), arena_(*new TokenArena) {}
    ~TreeBuilder() { arena_.Seal(); }

    // A copy would seal the same arena a second time.
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    /// The token at the reader's position, with everything inside it.
    JTokenPtr Build() {
        // This refers to the reader's own scalar, so it is used only in the scalar cases, before
        // anything moves the reader on.
        const JsonReader::Scalar& value = reader_.ScalarValue();
        switch (reader_.Token()) {
            case JsonToken::ObjectStart: return BuildObject();
            case JsonToken::ArrayStart: return BuildArray();
            case JsonToken::Int: return NewIn<JInt>(arena_, std::get<std::int32_t>(value));
            case JsonToken::Long:
                // The reader reports Long for unsigned values too, and get_if then finds no signed
                // number: 9223372036854775807 becomes a JLong, one more throws.
                if (const auto* number = std::get_if<std::int64_t>(&value)) return NewIn<JLong>(arena_, *number);
                throw Core::InvalidCastError(fmt::format("{} does not fit a signed 64-bit integer", reader_.Text()));
            case JsonToken::Float: return NewIn<JFloat>(arena_, std::get<float>(value));
            case JsonToken::Double: return NewIn<JDouble>(arena_, std::get<double>(value));
            case JsonToken::String: return NewIn<JString>(arena_, reader_.Text());
            case JsonToken::Boolean: return NewIn<JBool>(arena_, std::get<bool>(value));
            case JsonToken::Null: return NewIn<JNull>(arena_);
            default: return nullptr;
        }
    }

private:
    struct Member {
        std::string name;
        JTokenPtr token;
    };

    JTokenPtr BuildObject() {
        // Marks where this object's members begin on the shared stack. For {"a":1,"b":{"c":2}} the
        // outer object starts at 0 and pushes a; the inner one starts at 1, pushes c, takes it and
        // shrinks the stack back to 1. Then b is pushed, and the outer object reserves room for 2.
        const std::size_t first = members_.size();
        while (reader_.Read() && reader_.Token() != JsonToken::ObjectEnd) {
            // The name is copied out before the next Read moves the reader to the value.
            std::string name = reader_.Text();
            reader_.Read();
            // The value is complete before its member is pushed, so whatever nested objects put on
            // the stack is gone again and this object's members stay contiguous.
            JTokenPtr token = Build();
            members_.push_back({std::move(name), std::move(token)});
        }
        JObjectPtr object = NewIn<JObject>(arena_);
        object->_dict.reserve(members_.size() - first);
        for (auto member = members_.begin() + first; member != members_.end(); ++member) {
            // Where Build gave an empty reference, the object stores a JNull, so that Put is
            // handed a token for each name.
            if (!member->token) member->token = NewIn<JNull>(arena_);
            object->Put(std::move(member->name), std::move(member->token));
        }
        // Drops the moved-from entries, leaving the stack as the enclosing object had it.
        members_.resize(first);
        return object;
    }

    JTokenPtr BuildArray() {
        // Works as in BuildObject, on the stack of elements. Build returns before push_back runs,
        // so a nested array has already removed its own elements.
        const std::size_t first = elements_.size();
        while (reader_.Read() && reader_.Token() != JsonToken::ArrayEnd) elements_.push_back(Build());
        JArrayPtr array = NewIn<JArray>(arena_);
        array->_list.reserve(elements_.size() - first);
        for (auto element = elements_.begin() + first; element != elements_.end(); ++element) {
            array->Add(std::move(*element));
        }
        elements_.resize(first);
        return array;
    }

    JsonReader& reader_;
    TokenArena& arena_;
    std::vector<Member> members_;
    std::vector<JTokenPtr> elements_;
};

namespace {

/// Stores the box's content in `token` if it is one of the types given.
template <class... T>
bool Unbox(const Core::Value& box, JTokenPtr& token) {
    // Tries the types from left to right and stops at the first match. The assigned token is
    // tested as well, which succeeds because Create turns an empty reference into a JNull.
    return ((box.Is<T>() && (token = JToken::Create(box.As<T>()))) || ...);
}

template <class... Token>
bool UnboxToken(const Core::Value& box, JTokenPtr& token) {
    return Unbox<JTokenPtr, JValuePtr, JPtr<Token>...>(box, token);
}

JTokenPtr FromBox(const Core::Value& box, int depth) {
    // A null box returns this JNull unchanged, since IsNull ends the condition below before
    // anything is assigned.
    JTokenPtr token = std::nullopt;
    if (box.IsNull() || Unbox<std::string, bool, std::int32_t, std::int64_t, float, double>(box, token) ||
        UnboxToken<JCollection, JObject, JArray, JBool, JInt, JLong, JFloat, JDouble, JString, JNull, JNone>(box,
                                                                                                             token)) {
        return token;
    }
    if (const auto items = ListItems(box)) {
        // The depth counts the lists open around and including this one, starting at 1. So 512
        // nested lists pass and one more throws, which also stops a list that contains itself
        // before the stack runs out.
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

JTokenPtr JToken::Parse(std::string_view text) {
    JsonReader reader = JsonReader::InPlace(text);
    // Build expects the reader to stand on a token already. Nothing here reads on after it, so
    // text behind the first document goes unexamined.
    reader.Read();
    return TreeBuilder(reader).Build();
}

JTokenPtr JToken::OptParse(std::string_view text, JTokenPtr def) {
    try {
        return Parse(text);
    } catch (const std::exception&) {
        // Reached only by an exception. Text that holds no token does not throw, so it gives an
        // empty reference and not `def`.
        return def;
    }
}

JTokenPtr JToken::Create(const Core::Value& value) {
    return FromBox(value, 1);
}

JTokenPtr JToken::ArrayOf(const std::vector<JTokenPtr>& elements) {
    // The elements are tokens already, so the conversion passes them through as they are.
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
    // Returning a token and not throwing lets calls of Get be chained past a gap, since a JNone
    // answers Get in the same way. Get("a.b") on a number gives a JNone named "a.b".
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
// JValue overrides this with ToString, so a JInt gives its number as text here, although GetString
// on it is empty and AsString throws.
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
    // Identity is the default. A class that overrides this must override GetHashCode too, as
    // JValueOf and JEmpty do, so that equal tokens keep equal hashes.
    return this == &other;
}
std::size_t JToken::GetHashCode() const {
    return std::hash<const JToken*>()(this);
}

JInvalidTypeException JToken::WrongKind(std::string_view operation) const {
    // Indexed by JType, so the names must keep the order of that enumeration. AsBool on a JInt
    // stored under "age" reports: Try to do AsBool() on Number token! (name="age").
    constexpr std::array kTypeNames = {"None", "Null", "Bool", "Number", "String", "Object", "Array"};
    return JInvalidTypeException(fmt::format(R"(Try to do {}() on {} token! (name="{}"))", operation,
                                             kTypeNames[static_cast<std::size_t>(type_)], Name.value_or("")));
}

}  // namespace Tarn::Data::Json
