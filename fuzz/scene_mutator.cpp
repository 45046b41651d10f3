// Changing bytes at random hardly ever spells a component with one of its fields. So most mutations of a scene are made
// on its YAML tree instead, with names and shapes from the reflection registry, and numbers that are apt to hurt.

#include <algorithm>
#include <array>

#include <yaml-cpp/yaml.h>

#include "platform/core/random.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/component.h"
#include "scene_files.h"

/// libFuzzer's own mutation. Weak, because builds that only replay have none, and never mutate.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Core::Type;
using Core::TypeKind;
using YAML::Node;

// Includes both ends of the signed 32-bit range, where one more step overflows.
constexpr std::array kWholes{"0", "1", "2", "3", "-1", "7", "40", "255", "100000", "2147483647", "-2147483648"};
// As floats, 1e-45 rounds to the smallest positive value, and doubling 3e38 gives infinity.
constexpr std::array kFractions{"0", "1", "-1", "0.5", "0.01", "2", "90", "1e-20", "1e-45", "1e10", "3e38", "-3e38"};
constexpr std::array kTexts{"",          "Object",          "move", "Transform.localPosition", "Default",
                            "#ff800080", "<b>A 字</b>\n{0}"};
// "$self" stands twice so that Pick takes it in two of five draws.
constexpr std::array kReferences{"$self", "$self", "$self/Object", "$top", "$top/Object"};
constexpr std::array kPlacements{"position", "rotation", "scale"};
constexpr int kDeepestValue = 5;

/// The classes that a file can name where a `base` is wanted.
std::vector<const Type*> KindsOf(const Type& base) {
    std::vector<const Type*> kinds = Core::Types::All();
    std::erase_if(kinds, [&](const Type* type) { return !type->CanCreate() || !type->IsA(base); });
    return kinds;
}

// Makes one edit per call to Mutate. Nodes are handles onto a shared tree, so changing a copy,
// such as one kept in objects_, changes the scene itself. Use a new instance for each tree,
// because objects_ is never emptied.
class SceneMutator {
public:
    explicit SceneMutator(unsigned seed) : random_(seed) {}

    /// Throws YAML::Exception when the tree is too unlike a scene.
    void Mutate(Node scene) {
        Collect(scene["objects"]);
        // With objects and components present, the chances are about 6% for a new top-level
        // object, 9% for a child, 8% for a placement, 19% for a new component and 57% for a
        // changed one.
        if (objects_.empty() || OneIn(16)) return scene["objects"].push_back(NewObject());
        Node object = Pick(objects_);
        if (OneIn(10)) return object["children"].push_back(NewObject());
        if (OneIn(10)) {
            // The list gets zero to three numbers, so a placement is often too short.
            object[Pick(kPlacements)] = Make(Core::TypeOf<std::vector<float>>(), 0);
        } else if (OneIn(4) || object["components"].size() == 0) {
            object["components"].push_back(NewComponent());
        } else {
            // The size was tested above because Below(0) would divide by zero.
            ChangeComponent(object["components"][Below(object["components"].size())]);
        }
    }

private:
    std::size_t Below(std::size_t count) { return random_.NextBits() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    // The list must not be empty, for the same reason as in Below.
    template <class List>
    typename List::value_type Pick(const List& list) {
        return list[Below(list.size())];
    }

    void Collect(const Node& list) {
        if (!list || !list.IsSequence()) return;
        for (const Node& object : list) {
            // An alias can make an object its own child.
            if (std::ranges::any_of(objects_, [&](const Node& seen) { return seen.is(object); })) continue;
            // Recorded before its children are visited, so that a cycle back to this object is
            // recognised and the recursion ends.
            objects_.push_back(object);
            Collect(object["children"]);
        }
    }

    static const std::vector<const Type*>& Components() {
        // Built on first use and kept for the whole process; a type registered later would not
        // appear.
        static const std::vector<const Type*> kComponents = KindsOf(Core::TypeOf<Engine::Component>());
        return kComponents;
    }

    Node NewObject() {
        Node object;
        object["components"].push_back(NewComponent());
        return object;
    }

    Node NewComponent() {
        const Type& type = *Pick(Components());
        Node component;
        component[type.FullName()] = MakeFields(type, 0);
        return component;
    }

    void ChangeComponent(Node component) {
        if (!component.IsMap() || component.size() == 0) return;
        // Only the first key counts as the component's name, in its full or its short form. If no
        // known type matches, the tree stays as it was.
        const std::string name = component.begin()->first.Scalar();
        for (const Type* type : Components()) {
            if (type->FullName() == name || type->Name() == name) SetField(component[name], *type, 0);
        }
    }

    void SetField(Node fields, const Type& type, int depth) {
        std::vector<const Core::DataMember*> members = type.DataMembers();
        std::erase_if(members, [](const Core::DataMember* member) { return !member->CanWrite(); });
        if (members.empty()) return;
        const Core::DataMember& member = *Pick(members);
        // A field that is already there is overwritten, so the same call both adds and changes.
        fields[member.Name()] = Make(member.ValueType(), depth + 1);
    }

    Node MakeFields(const Type& type, int depth) {
        Node fields(YAML::NodeType::Map);
        // A component starts with at most one field, a nested value with at most four. Fewer may
        // result, since the same member can be drawn twice.
        for (std::size_t count = Below(depth == 0 ? 2 : 5); count > 0; --count) SetField(fields, type, depth);
        return fields;
    }

    Node Make(const Type& type, int depth) {
        // Ends the recursion for types that contain themselves: a component's field is made at
        // depth 1, and anything at depth 6 becomes null.
        if (depth > kDeepestValue) return {};
        switch (type.Kind()) {
            case TypeKind::Bool: return Node(OneIn(2));
            case TypeKind::Integer: return Node(Pick(kWholes));
            case TypeKind::Any:
            case TypeKind::Float: return Node(Pick(kFractions));
            case TypeKind::Char:
            case TypeKind::String: return Node(Pick(kTexts));
            case TypeKind::Enum: return Node(type.Enumerators().empty() ? "1" : Pick(type.Enumerators()).name);
            case TypeKind::Handle: return Node(Pick(kReferences));
            // The depth stays the same because an optional adds no level to the file.
            case TypeKind::Optional: return Make(*type.ElementType(), depth);
            case TypeKind::Shared: return MakeShared(*type.ElementType(), depth);
            case TypeKind::Class: return MakeObject(type, depth);
            case TypeKind::List:
            case TypeKind::Map: return MakeCollection(type, depth);
        }
        return {};
    }

    Node MakeCollection(const Type& type, int depth) {
        Node items(type.KeyType() ? YAML::NodeType::Map : YAML::NodeType::Sequence);
        for (std::size_t count = Below(4); count > 0; --count) {
            const Node item = Make(*type.ElementType(), depth + 1);
            // Unlike assignment by key, force_insert does not look for an equal key, so a map can
            // come out with duplicates.
            type.KeyType() ? items.force_insert(Make(*type.KeyType(), depth + 1), item) : items.push_back(item);
        }
        return items;
    }

    Node MakeShared(const Type& base, int depth) {
        const std::vector<const Type*> kinds = KindsOf(base);
        // Null is a value worth trying too, and the only one possible when no class can be
        // created.
        if (kinds.empty() || OneIn(8)) return {};
        const Type& type = *Pick(kinds);
        Node object = MakeFields(type, depth);
        // Names the class that was drawn, since the field itself only tells the base.
        object["$type"] = type.FullName();
        return object;
    }

    Node MakeObject(const Type& type, int depth) {
        if (type.IsA(Core::TypeOf<Engine::BoundEventBase>())) return MakeBindings();
        // Half the time, a type with conversions is spelled as one of the types it converts from.
        // The added depth stops conversions that lead back to each other.
        if (!type.Conversions().empty() && OneIn(2)) return Make(Pick(type.Conversions()).from(), depth + 1);
        return MakeFields(type, depth);
    }

    /// A call to some method of a component that the scene already has.
    Node MakeBindings() {
        Node bindings(YAML::NodeType::Sequence);
        const Node components = objects_.empty() ? Node() : Pick(objects_)["components"];
        const Node component = components.size() == 0 ? Node() : components[Below(components.size())];
        // Only a component written as a map with a single key is looked up; otherwise the list of
        // bindings stays empty.
        const Type* type =
            component.IsMap() && component.size() == 1 ? Core::Types::Find(component.begin()->first.Scalar()) : nullptr;
        if (!type || type->Methods().empty()) return bindings;

        const Core::Method& method = *Pick(type->Methods());
        Node binding;
        // The target is drawn independently of the component that supplied the method, so the call
        // may not suit it.
        binding["target"] = Pick(kReferences);
        binding["call"] = method.Name();
        for (const Core::Parameter& parameter : method.Parameters()) {
            // Starting at depth 4 keeps arguments shallow: a list's elements are made at depth 5,
            // and theirs at 6 become null. A method without parameters gets no "args" at all.
            binding["args"].push_back(Make(parameter.ValueType(), kDeepestValue - 1));
        }
        bindings.push_back(binding);
        return bindings;
    }

    Core::Random random_;
    std::vector<Node> objects_;
};

/// Empty when the text cannot be treated as a tree.
std::string MutatedTree(const std::string& text, unsigned seed) {
    try {
        const Node scene = YAML::Load(text);
        if (!scene.IsMap()) return {};
        SceneMutator(seed).Mutate(scene);
        // Mutate worked on the same nodes, so the edit shows here. The whole text is written anew,
        // which loses comments and layout.
        return YAML::Dump(scene);
    } catch (const YAML::Exception&) {
        return {};
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // One seed in eight goes straight to the byte mutation, which can also change the files after
    // the scene and break the YAML.
    const bool onTree = seed % 8 != 0;
    const Fuzz::SceneFiles files = Fuzz::SceneFiles::Split({reinterpret_cast<const char*>(data), size});
    std::string text = onTree ? MutatedTree(std::string(files.scene), seed) : "";
    // The rest begins with the line break of its first mark, so it can follow the scene directly.
    if (!text.empty()) text += files.rest;
    // Nothing has been written to the buffer yet, so the fallback still mutates the original
    // input. A result that is too long is dropped, not cut.
    if (text.empty() || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    // The views in files point into this buffer, so it may be overwritten only after their last
    // use.
    std::ranges::copy(text, data);
    return text.size();
}
