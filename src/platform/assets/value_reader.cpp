/*
 * Turns YAML nodes into values by recursion: Read picks a routine by the kind of the wanted type,
 * and the routines for lists, maps and classes come back to Read for what they hold. Items,
 * members and arguments are read under a Step, which extends the way that Fail prints and counts
 * against the limits on depth and number. Faults leave as an AssetError with file, line and way,
 * and Guard gives exceptions from setters, conversions and lookups the same form. References by id
 * are looked up at once, so `ids` has to be filled before the nodes that use them are read.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/assets/value_reader_impl.h"
#include "platform/core/number.h"
#include "platform/core/ordered_map.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

using Core::Type;
using Core::TypeKind;
using Core::TypeOf;
using Core::Value;

// With aliases a small file can describe an endless or enormous tree.
constexpr std::size_t kDeepest = 64;
// Counted over the reader's whole life, since steps_ never goes down, while the depth falls again
// as each Step ends.
constexpr int kMostSteps = 500'000;

// ReadMembers passes over this key, so it is not taken for a field.
constexpr const char* kTypeKey = "$type";

// Takes null, so a result of FindDataMember can be passed unchecked.
bool IsWritable(const Core::DataMember* member) {
    return member && member->CanWrite() && !member->IsStatic();
}

/// Whether a node looks like a value of that type.
bool HasShapeOf(const YAML::Node& node, const Type& type) {
    // A rough filter that leaves the decision to Read: "1.5" passes for an Integer because both
    // number kinds are tried as double, and a sequence passes for a class whatever it holds.
    switch (type.Kind()) {
        case TypeKind::Bool: return node.IsScalar() && Core::Number::TryParse<bool>(node.Scalar());
        case TypeKind::Integer:
        case TypeKind::Float: return node.IsScalar() && Core::Number::TryParse<double>(node.Scalar());
        case TypeKind::List:
        case TypeKind::Class: return node.IsSequence();
        default: return node.IsScalar();
    }
}

bool Answers(const Type& type, const std::string& call) {
    return !type.FindMethods(call).empty() || type.FindDataMember(call);
}

}  // namespace

// Both checks come before the push, because a constructor that throws gets no destructor call and
// the name would stay in way_. ReadShortForm catches such faults and reads on, so a stale name
// would spoil later messages and the depth. With 64 names open, the next Step fails.
ValueReader::Step::Step(ValueReader& reader, const YAML::Node& node, std::string name) : reader_(reader) {
    if (reader.way_.size() == kDeepest) reader.Fail(node, "nested too deeply");
    if (++reader.steps_ > kMostSteps) reader.Fail(node, "the file holds too many values");
    reader.way_.push_back(std::move(name));
}

YAML::Node ValueReader::Parse(std::string_view text) const {
    try {
        return YAML::Load(std::string(text));
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", file_, error.mark.line + 1, error.msg));
    }
}

void ValueReader::Fail(const YAML::Node& at, std::string_view problem) const {
    std::string field;
    // A name in brackets is joined directly and others after a dot: "items", "[2]" and "name" give
    // "items[2].name".
    for (const std::string& name : way_) field += field.empty() || name.starts_with('[') ? name : "." + name;
    const int line = std::max(at.Mark().line, 0) + 1;
    throw AssetError(fmt::format("{}:{}: {}{}{}", file_, line, field, field.empty() ? "" : ": ", problem));
}

const std::string& ValueReader::Scalar(const YAML::Node& node, std::string_view expected) const {
    if (!node.IsScalar()) Fail(node, fmt::format("expected {}", expected));
    return node.Scalar();
}

Value ValueReader::Read(const YAML::Node& node, const Type& type, const Value& current) {
    // Null becomes an empty value unless the type is a value type. That goes on to its own
    // routine, where an Integer, for one, fails because null is not a scalar.
    if (node.IsNull() && !type.IsValueType()) return {};
    switch (type.Kind()) {
        case TypeKind::Bool: {
            if (auto value = Core::Number::TryParse<bool>(Scalar(node, "true or false"))) return *value;
            Fail(node, "expected true or false");
        }
        case TypeKind::Char: {
            const std::u16string units = Core::Text::ToUtf16(Scalar(node, "one character"));
            // A character beyond U+FFFF takes two UTF-16 units and is turned down, as is an empty
            // text.
            if (units.size() != 1) Fail(node, "expected one character");
            return units.front();
        }
        case TypeKind::Integer: return ReadInteger(node, type);
        case TypeKind::Float: return ReadFloat(node, type);
        case TypeKind::String: return Scalar(node, "a text");
        case TypeKind::Enum: return ReadEnum(node, type);
        case TypeKind::Class: return ReadClass(node, type, current);
        case TypeKind::List: return ReadList(node, type);
        case TypeKind::Map: return ReadMap(node, type);
        case TypeKind::Optional: return Read(node, *type.ElementType(), current);
        case TypeKind::Shared: return ReadShared(node, *type.ElementType());
        case TypeKind::Handle: return ReadReference(node, *type.ElementType());
        case TypeKind::Any: break;
    }
    return ReadUntyped(node);
}

Value ValueReader::ReadInteger(const YAML::Node& node, const Type& type) const {
    const std::string& text = Scalar(node, "a whole number");
    if (const auto number = Core::Number::TryParse<std::int64_t>(text); number && (*number >= 0 || type.IsSigned())) {
        // Converting and reading back finds numbers out of range: 300 cannot come back as 300 from
        // an 8-bit type.
        Value value = type.FromInteger(*number);
        if (type.ToInteger(value) == *number) return value;
    }
    // Numbers from 9223372036854775808 up overflow the signed parse, and uint64_t is the one type
    // that may still take them.
    const auto large = Core::Number::TryParse<std::uint64_t>(text);
    if (large && type == TypeOf<std::uint64_t>()) return *large;
    Fail(node, fmt::format("'{}' is not a whole number that fits {}", text, type.Name()));
}

Value ValueReader::ReadFloat(const YAML::Node& node, const Type& type) const {
    const std::string& text = Scalar(node, "a number");
    // A float is parsed as such and not narrowed from a double, so 1e39 is turned down for a float
    // but read for a double. Infinity and NaN fail for both.
    if (type == TypeOf<float>()) {
        if (const auto number = Core::Number::TryParse<float>(text); number && std::isfinite(*number)) return *number;
    } else if (const auto number = Core::Number::TryParse<double>(text); number && std::isfinite(*number)) {
        return *number;
    }
    Fail(node, fmt::format("'{}' is not a number", text));
}

Value ValueReader::ReadEnum(const YAML::Node& node, const Type& type) const {
    const std::string& text = Scalar(node, "the name of a " + type.Name());
    const auto number = Core::Number::TryParse<std::int64_t>(text);
    // An enum without listed enumerators takes any whole number that parses, as there is nothing
    // to check it against.
    if (number && type.Enumerators().empty()) return type.FromInteger(*number);

    std::vector<std::string> names;
    for (const Core::Enumerator& enumerator : type.Enumerators()) {
        // `number` is empty when the text is not a whole number, and an empty optional equals no
        // enumerator, so then the name alone decides.
        if (enumerator.name == text || enumerator.number == number) return type.FromInteger(enumerator.number);
        names.push_back(enumerator.name);
    }
    Fail(node, fmt::format("'{}' is not one of {}", text, Core::Text::Join(names, ", ")));
}

Value ValueReader::ReadList(const YAML::Node& node, const Type& type) {
    if (!node.IsSequence()) Fail(node, "expected a list");
    Value list = type.Create();
    int index = 0;
    for (const YAML::Node& item : node) {
        // The Step ends with each round, so siblings share one level of depth and only nesting
        // adds to it.
        const Step step(*this, item, fmt::format("[{}]", index++));
        const Value value = Read(item, *type.ElementType());
        Guard(item, [&] { type.Append(list, value); });
    }
    return list;
}

Value ValueReader::ReadMap(const YAML::Node& node, const Type& type) {
    if (!node.IsMap()) Fail(node, "expected a map");
    Value map = type.Create();
    for (const auto& entry : node) {
        const Step step(*this, entry.first, entry.first.Scalar());
        const Value key = Read(entry.first, *type.KeyType());
        const Value item = Read(entry.second, *type.ElementType());
        // How a repeated key is treated is up to Insert; if it throws, the fault is reported at
        // the key.
        Guard(entry.first, [&] { type.Insert(map, key, item); });
    }
    return map;
}

Value ValueReader::ReadClass(const YAML::Node& node, const Type& type, const Value& current) {
    if (type == TypeOf<EventBinding>()) return ReadBinding(node);
    if (!node.IsMap()) {
        // An empty result means no short form applied, and a list may then still give the fields
        // in order. A form that had the right shape but failed throws instead, so the fields are
        // not tried after it.
        if (Value converted = ReadShortForm(node, type); !converted.IsNull()) return converted;
        if (!node.IsSequence()) Fail(node, "expected the fields of a " + type.Name());
    }

    // A SceneItem is reached by reference, through ReadReference, and not built from fields.
    if (!type.CanCreate() || type.IsA(TypeOf<SceneItem>())) Fail(node, type.FullName() + " cannot be made here");
    // Starting from `current` keeps the fields that the file leaves out.
    Value object = current.IsNull() ? type.Create() : current;
    if (node.IsMap()) {
        ReadMembers(node, object);
    } else if (auto* event = object.TryGet<BoundEventBase>()) {
        // For a bound event a list holds bindings, which replace those it had. ReadInOrder would
        // take the items for its fields.
        event->bindings = Read<std::vector<EventBinding>>(node);
    } else {
        ReadInOrder(node, object);
    }
    return object;
}

Value ValueReader::ReadShortForm(const YAML::Node& node, const Type& type) {
    // Several forms may share a shape, such as a pair of numbers and a list of keys: the first that reads wins.
    std::exception_ptr firstFault;
    for (const Core::Conversion& conversion : type.Conversions()) {
        if (!HasShapeOf(node, conversion.from())) continue;
        try {
            const Value source = Read(node, conversion.from());
            // Guard turns a failure inside Apply into an AssetError, so that the catch can move on
            // to the next form.
            return Guard(node, [&] { return conversion.Apply(source); });
        } catch (const AssetError&) {
            // The first fault is thrown only if no later form reads. With forms from an Integer
            // and then a Float, "1.5" fails the first, reads as the second, and the fault is
            // dropped.
            if (!firstFault) firstFault = std::current_exception();
        }
    }
    if (firstFault) std::rethrow_exception(firstFault);
    return {};
}

void ValueReader::ReadMembers(const YAML::Node& map, Core::Instance target) {
    const Type& type = *target.GetType();
    if (!map.IsMap()) Fail(map, "expected the fields of a " + type.Name());
    // Members are set one by one in the file's order, so a fault halfway leaves the earlier ones
    // set on the target.
    for (const auto& entry : map) {
        const std::string& name = Scalar(entry.first, "the name of a field");
        if (name == kTypeKey) continue;
        const Core::DataMember* member = type.FindDataMember(name);
        if (!IsWritable(member)) Fail(entry.first, fmt::format("{} has no field '{}'", type.FullName(), name));
        ReadMember(entry.second, *member, target);
    }
}

void ValueReader::ReadInOrder(const YAML::Node& sequence, Core::Instance target) {
    std::vector<const Core::DataMember*> members = target.GetType()->DataMembers();
    // Positions count writable members only: with a, a read-only b, and c, the list [1, 2] sets a
    // and c. Changing the order in which a type describes its members therefore changes what such
    // lists mean.
    std::erase_if(members, [](const Core::DataMember* member) { return !IsWritable(member); });
    if (sequence.size() > members.size()) {
        Fail(sequence, fmt::format("a {} has only {} fields", target.GetType()->Name(), members.size()));
    }
    // A shorter list leaves the remaining members as they were.
    for (std::size_t i = 0; i < sequence.size(); ++i) ReadMember(sequence[i], *members[i], target);
}

void ValueReader::ReadMember(const YAML::Node& node, const Core::DataMember& member, Core::Instance target) {
    const Step step(*this, node, member.Name());
    // Only a class held by value is read over what the member holds now, so a file can change one
    // of its fields alone. Lists and maps start empty and replace the old content.
    const bool layered = member.ValueType().Kind() == TypeKind::Class && member.CanRead();
    const Value value =
        Read(node, member.ValueType(), layered ? Guard(node, [&] { return member.Get(target); }) : Value());
    // Set runs after the whole value has been read, so a setter sees the finished value and not
    // its parts.
    Guard(node, [&] { member.Set(target, value); });
}

Value ValueReader::ReadShared(const YAML::Node& node, const Type& type) {
    if (type.IsA(TypeOf<Asset>()) && node.IsScalar()) {
        // The path is tried first, and a null result lets the text be a short form instead. An
        // exception from Resolve ends the read here.
        if (auto asset = Guard(node, [&] { return library_.Resolve(node.Scalar(), type); })) return asset;
        if (Value converted = ReadShortForm(node, type); !converted.IsNull()) return converted;
        Fail(node, fmt::format("there is no {} at '{}', or it leads back to this file", type.Name(), node.Scalar()));
    }

    // yaml-cpp throws when a scalar is indexed by key, so only maps are asked. An undefined node
    // tests false, just as an absent key does.
    const YAML::Node named = node.IsMap() ? node[kTypeKey] : YAML::Node(YAML::NodeType::Undefined);
    Value object = Read(node, named ? FindType(named, Scalar(named, "the name of a class"), type) : type);
    // An asset written in place gets OnLoaded here, once its fields are set; one found by its path
    // has returned earlier.
    if (auto* asset = object.TryGet<Asset>()) Guard(node, [&] { asset->OnLoaded(); });
    return object;
}

const Type& ValueReader::FindType(const YAML::Node& at, const std::string& name, const Type& base) const {
    auto fits = [&](const Type* type) { return type && (base.Kind() == TypeKind::Any || type->IsA(base)); };
    // Filled once, on first use: a type registered after that can be found by its full name only.
    static const std::multimap<std::string, const Type*> kByShortName = [] {
        std::multimap<std::string, const Type*> types;
        for (const Type* type : Core::Types::All()) types.emplace(type->Name(), type);
        return types;
    }();

    std::vector<std::string> candidates;
    for (auto [next, end] = kByShortName.equal_range(name); next != end; ++next) {
        // Classes that share a short name are narrowed by `base`, so a name may be clear in one
        // field and ambiguous in another.
        if (fits(next->second)) candidates.push_back(next->second->FullName());
    }
    // A single candidate is looked up by its full name. With none or several, the name itself is
    // tried as a full one: if A.Item and B.Item both fit, "Item" fails and lists them, while
    // "A.Item" is found.
    const Type* found = Core::Types::Find(candidates.size() == 1 ? candidates.front() : name);
    if (fits(found)) return *found;
    if (candidates.empty()) Fail(at, fmt::format("there is no {} class '{}'", base.Name(), name));
    Fail(at, fmt::format("'{}' may be {}", name, Core::Text::Join(candidates, " or ")));
}

Value ValueReader::ReadReference(const YAML::Node& node, const Type& type) {
    const std::string_view text = Scalar(node, "$id or the path of a template");
    // In "$a/b:C" the place is "$a/b" and the wanted class C, which must fit `type`. Without a
    // colon, `type` itself is wanted.
    const std::size_t colon = text.find(':');
    const std::string_view place = text.substr(0, colon);
    const Type& wanted =
        colon == std::string_view::npos ? type : FindType(node, std::string(text.substr(colon + 1)), type);

    SceneObject& object = place.starts_with('$') ? FindObject(node, place.substr(1)) : FindTemplate(node, place);
    // The object itself answers when the wanted class is SceneObject or a base of it; another
    // class is sought among its components.
    if (TypeOf<SceneObject>().IsA(wanted)) return &object;
    if (Ref<Component> component = object.GetComponent(wanted)) return component;
    Fail(node, fmt::format("{} has no {}", place, wanted.Name()));
}

SceneObject& ValueReader::FindObject(const YAML::Node& at, std::string_view idAndPath) const {
    // Only the first slash splits: "a/b/c" means the path "b/c" below the object with the id "a".
    const std::size_t slash = idAndPath.find('/');
    const auto found = ids.find(idAndPath.substr(0, slash));
    if (found == ids.end()) Fail(at, fmt::format("no object has the id '{}'", idAndPath.substr(0, slash)));
    if (slash == std::string_view::npos) return *found->second;
    const Ref<Transform> below = found->second->GetTransform().Find(idAndPath.substr(slash + 1));
    if (!below) Fail(at, fmt::format("there is no object at ${}", idAndPath));
    return below->Owner();
}

SceneObject& ValueReader::FindTemplate(const YAML::Node& at, std::string_view path) const {
    const std::shared_ptr<Asset> found = Guard(at, [&] { return library_.Resolve(path, TypeOf<Template>()); });
    if (!found) Fail(at, fmt::format("there is no template at '{}', or it leads back to this file", path));
    // The cast is unchecked and rests on Resolve having been asked for a Template.
    return *static_cast<Template&>(*found).Root();
}

Value ValueReader::ReadUntyped(const YAML::Node& node) {
    if (node.IsSequence()) return ReadList(node, TypeOf<std::vector<Value>>());
    if (node.IsMap() && node[kTypeKey]) {
        const Type& type = FindType(node, Scalar(node[kTypeKey], "the name of a class"), TypeOf<Value>());
        // FindType accepts any registered type here, as its base is Any, so other kinds have to be
        // ruled out.
        if (type.Kind() != TypeKind::Class) Fail(node, type.FullName() + " is not a class");
        return ReadShared(node, type);
    }
    if (node.IsMap()) return ReadMap(node, TypeOf<Core::OrderedMap<std::string, Value>>());

    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar "!". Testing this first keeps a quoted "5", "true" or "$x" a
    // text.
    if (node.Tag() == "!") return text;  // Quoted.
    if (text.starts_with('$')) return ReadReference(node, TypeOf<SceneItem>());
    if (const auto flag = Core::Number::TryParse<bool>(text)) return *flag;
    // The order decides the type: 5 becomes an int, while 5.5 and 3000000000, which does not fit
    // an int, become floats.
    if (const auto whole = Core::Number::TryParse<int>(text)) return *whole;
    if (const auto number = Core::Number::TryParse<float>(text)) return *number;
    return text;
}

EventBinding ValueReader::ReadBinding(const YAML::Node& node) {
    // The two negations are equal when both or neither of 'target' and 'type' are present, so
    // exactly one must be. The size then rules out stray keys.
    if (!node.IsMap() || !node["call"] || !node["target"] == !node["type"] || node.size() != (node["args"] ? 3 : 2)) {
        Fail(node, "a binding has a 'target' or a 'type', a 'call', and perhaps 'args'");
    }
    EventBinding binding;
    binding.call = Scalar(node["call"], "the name of a method");

    const Type* on = nullptr;
    if (const YAML::Node named = node["type"]) {
        on = &FindType(named, Scalar(named, "the name of a class"), TypeOf<Value>());
        binding.type = on->FullName();
    } else {
        binding.target = ReadReference(node["target"], TypeOf<SceneItem>()).As<Ref<SceneItem>>();
        // A bare object stands for the first of its components that has the member.
        const bool bare = binding.target == &binding.target->Owner();
        for (const Ref<Component>& component : binding.target->GetComponents<Component>()) {
            // Tested again each round: the loop stops at once if a component was named or the
            // object itself answers, and otherwise after the first component that does. If none
            // answers, the target stays the object and the check after the loop fails.
            if (!bare || Answers(binding.target->GetType(), binding.call)) break;
            if (Answers(component->GetType(), binding.call)) binding.target = component;
        }
        on = &binding.target->GetType();
    }
    if (!Answers(*on, binding.call)) Fail(node["call"], fmt::format("{} has no '{}'", on->FullName(), binding.call));
    if (node["args"]) ReadArguments(node["args"], *on, binding);
    return binding;
}

void ValueReader::ReadArguments(const YAML::Node& node, const Type& on, EventBinding& binding) {
    const Step step(*this, node, "args");
    if (!node.IsSequence()) Fail(node, "expected a list");
    const Core::Method* method = binding.FindMethod(on, node.size());
    const Core::DataMember* member = on.FindDataMember(binding.call);
    // Without a method for that many arguments, the call can still set a writable member, which
    // takes exactly one.
    if (!method && !(member && member->CanWrite() && node.size() == 1)) {
        Fail(node, fmt::format("'{}' does not take {} arguments", binding.call, node.size()));
    }
    // Makes `args` present even for an empty list, which keeps "args: []" apart from a binding
    // without 'args'.
    binding.args.emplace();
    for (std::size_t i = 0; i < node.size(); ++i) {
        // The parameter or member decides how an argument is read, so 5 can become a number for
        // one method and a text for another.
        binding.args->push_back(Read(node[i], method ? method->Parameters()[i].ValueType() : member->ValueType()));
    }
}

}  // namespace Engine
