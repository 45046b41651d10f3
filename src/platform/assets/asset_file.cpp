/*
 * Turns parsed YAML into a template, a data asset, the objects of a scene, or a single value. For
 * the object formats, ObjectReader walks the document once, creating objects and components and
 * noting ids, and queues each component's fields. Finish then fills the queued fields and calls
 * the components' loaded hook, so it must run after the whole tree has been read. The reader
 * shares one ValueReader, which holds the ids, and one TreeBuilder, which holds the objects, with
 * the function that called it.
 */
#include "platform/assets/asset_file.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>

#include "platform/assets/value_reader_impl.h"
#include "platform/core/number.h"
#include "platform/scene/layers.h"

namespace Engine {
namespace {

using Core::TypeOf;

/// Templates that hold several copies of one another grow exponentially.
constexpr std::size_t kMostObjects = 100'000;

/// Reads trees of objects in two passes: first the objects with their components, then the components' fields, which
/// can then refer to anything in the file.
class ObjectReader {
public:
    ObjectReader(ValueReader& values, TreeBuilder& objects) : values_(values), objects_(objects) {}

    void ReadList(const YAML::Node& list, SceneObject* parent) {
        if (!list.IsSequence()) values_.Fail(list, "expected a list of objects");
        for (const YAML::Node& node : list) ReadObject(node, parent);
    }

    void ReadObject(const YAML::Node& node, SceneObject* parent) {
        if (!node.IsMap()) values_.Fail(node, "expected an object");
        const YAML::Node source = node["template"];
        Ref<SceneObject> original = source ? values_.Read<Ref<SceneObject>>(source) : nullptr;
        // Only a resource path may name a template, so a value that starts with '$' is refused
        // even if it resolves to an object.
        if (source && (!original || source.Scalar().starts_with('$')))
            values_.Fail(source, "expected the path of a template");

        // A template counts with its whole tree, inactive objects included, and the check comes
        // before the copy is made. With a template of 1,000 objects, 100 uses reach 100,000 and
        // pass, and the next one fails without being cloned. Objects under "children" are counted
        // when ReadList brings them back here.
        objectCount_ += original ? original->GetComponentsInChildren<Transform>(Inactive::Include).size() : 1;
        if (objectCount_ > kMostObjects) values_.Fail(node, "the file holds too many objects");
        SceneObject* object = values_.Guard(node, [&] {
            return original ? &objects_.AddCopy(*original, parent).Owner() : &objects_.AddObject("Object", parent);
        });
        // The file's keys are applied after the copy, so they override what came from the
        // template.
        Apply(node, *object);
    }

    /// The second pass.
    void Finish(const YAML::Node& document) {
        // Fields are filled in the order in which the components were read. If a component is
        // listed twice, such as in its object and again in an override above it, both sets of
        // fields are applied and the later one wins.
        for (const Pending& pending : pending_) {
            const ValueReader::Step step(values_, pending.fields, Label(*pending.component));
            // "self" is pointed at the owner of each component in turn, which is why AddId refuses
            // it as an id.
            values_.ids["self"] = &pending.component->Owner();
            if (!pending.fields.IsNull()) values_.ReadMembers(pending.fields, Core::Instance::Of(*pending.component));
        }
        // This loop starts only when all queued fields are filled, so a hook can rely on the
        // fields of other components too. A component that the file does not list has no place of
        // its own, and its errors are reported against the whole document.
        for (const Ref<Component>& component : objects_.Components()) {
            const auto written = places_.find(component.Get());
            const YAML::Node& place = written == places_.end() ? document : written->second;
            const ValueReader::Step step(values_, place, Label(*component));
            values_.Guard(place, [&] { CallOnLoaded(*component); });
        }
    }

private:
    struct Pending {
        Component* component;
        YAML::Node fields;
    };

    static std::string Label(const Component& component) {
        return component.Owner().Name() + ":" + component.GetType().Name();
    }

    void Apply(const YAML::Node& node, SceneObject& object) {
        if (!node.IsMap()) values_.Fail(node, "expected an object");
        // Keys take effect in the order of the file. This matters for "overrides", whose paths are
        // looked up in the tree as it stands at that moment.
        for (const auto& entry : node) {
            const ValueReader::Step step(values_, entry.first, entry.first.Scalar());
            ApplyKey(entry.first, entry.second, object);
        }
    }

    void ApplyKey(const YAML::Node& keyNode, const YAML::Node& value, SceneObject& object) {
        const std::string& key = keyNode.Scalar();
        Transform& transform = object.GetTransform();
        // ReadObject has already dealt with this key before it calls Apply.
        if (key == "template") return;
        if (key == "name") return object.SetName(values_.Read<std::string>(value));
        if (key == "tag") return object.SetTag(values_.Read<std::string>(value));
        if (key == "layer") return object.SetLayer(ReadLayer(value));
        if (key == "active") return object.SetActive(values_.Read<bool>(value));
        if (key == "position") return transform.SetLocalPosition(values_.Read<Vector3>(value));
        if (key == "rotation") return transform.SetLocalRotation(values_.Read<Quaternion>(value).Normalized());
        if (key == "scale") return transform.SetLocalScale(ReadScale(value));
        if (key == "id") return AddId(value, object);
        if (key == "components") return ReadComponents(value, object);
        if (key == "children") return ReadList(value, &object);
        if (key == "overrides") return ReadOverrides(value, object);
        values_.Fail(keyNode, "an object has no such key");
    }

    int ReadLayer(const YAML::Node& node) {
        const auto name = values_.Read<std::string>(node);
        // Accepts a number or a layer's name. Text that parses as a whole number is taken as the
        // index, and the range check below covers both ways.
        const int layer = Core::Number::TryParse<int>(name).value_or(Layers::IndexOf(name));
        if (layer < 0 || layer >= Layers::kCount) values_.Fail(node, fmt::format("there is no layer '{}'", name));
        return layer;
    }

    Vector3 ReadScale(const YAML::Node& node) {
        // A single number scales evenly: 2 gives (2, 2, 2). Other forms are read as a vector, with
        // One handed to the reader.
        if (node.IsScalar()) return Vector3::One() * values_.Read<float>(node);
        return values_.Read(node, TypeOf<Vector3>(), Vector3::One()).As<Vector3>();
    }

    void AddId(const YAML::Node& node, SceneObject& object) {
        const auto id = values_.Read<std::string>(node);
        // The emplace does nothing when the id exists, so a duplicate is an error and does not
        // replace the first object. Ids are collected in the first pass, so fields can name
        // objects that appear later in the file.
        if (id == "self" || !values_.ids.emplace(id, &object).second) values_.Fail(node, "'" + id + "' is taken");
    }

    void ReadOverrides(const YAML::Node& map, SceneObject& object) {
        if (!map.IsMap()) values_.Fail(map, "expected a map of paths");
        for (const auto& entry : map) {
            // Paths start at this object, not at the root of the file. What is found goes through
            // Apply, so an override can use the same keys as an object, including "components" and
            // further "overrides".
            const Ref<Transform> below = object.GetTransform().Find(entry.first.Scalar());
            if (!below) values_.Fail(entry.first, fmt::format("there is no object at '{}'", entry.first.Scalar()));
            Apply(entry.second, below->Owner());
        }
    }

    void ReadComponents(const YAML::Node& list, SceneObject& object) {
        if (!list.IsSequence()) values_.Fail(list, "expected a list of components");
        // Taken before anything is added, so that an entry can match only components the object
        // already had, not one added by an earlier entry of this list.
        std::vector<Ref<Component>> inherited = object.GetComponents<Component>();
        for (const YAML::Node& item : list) {
            // An entry is either a bare class name or a map with one key, the class name, whose
            // value holds the fields.
            const bool hasFields = item.IsMap() && item.size() == 1;
            if (!hasFields && !item.IsScalar())
                values_.Fail(item, "expected a class name, with its fields indented below it");
            const std::string name = hasFields ? item.begin()->first.Scalar() : item.Scalar();
            const ValueReader::Step step(values_, item, name);

            const Core::Type& type = values_.FindType(item, name, TypeOf<Component>());
            // An entry changes an existing component of exactly the same type, if one is left, and
            // adds a new one otherwise. Each match is cleared from the list so that it is used
            // once: if a copy has one component of a type and the file lists that type twice, the
            // first entry changes it and the second adds another.
            const auto same =
                std::ranges::find_if(inherited, [&](const auto& other) { return other && other->GetType() == type; });
            Component* component = same != inherited.end()
                                       ? std::exchange(*same, nullptr).Get()
                                       : values_.Guard(item, [&] { return &TreeBuilder::AddComponent(object, type); });
            // An entry without fields stores a null node, which Finish skips when it reads
            // members.
            pending_.push_back({component, hasFields ? item.begin()->second : YAML::Node()});
            // The emplace keeps the first place if the component is listed again.
            places_.emplace(component, item);
        }
    }

    ValueReader& values_;
    TreeBuilder& objects_;
    std::vector<Pending> pending_;
    std::unordered_map<const Component*, YAML::Node> places_;
    std::size_t objectCount_ = 0;
};

bool HasOnly(const YAML::Node& document, const char* key) {
    // The size check makes a misspelled or extra key beside the expected one an error, so that it
    // is not silently ignored.
    return document.IsMap() && document.size() == 1 && document[key];
}

}  // namespace

std::shared_ptr<Asset> ReadAssetFile(AssetLibrary& library, const std::string& file, std::string_view text) {
    ValueReader values(library, file);
    const YAML::Node document = values.Parse(text);
    if (document.IsMap() && document["$type"]) return values.Read<std::shared_ptr<Asset>>(document);
    if (!HasOnly(document, "object"))
        values.Fail(document, "expected '$type' and fields, or a template's one 'object'");

    TreeBuilder objects;
    ObjectReader reader(values, objects);
    reader.ReadObject(document["object"], nullptr);
    reader.Finish(document);
    // The tree is taken out only after Finish, which still works on the builder's components.
    return std::make_shared<Template>(objects.TakeTemplate());
}

void ReadSceneFile(AssetLibrary& library, const std::string& file, std::string_view text, TreeBuilder& objects) {
    ValueReader values(library, file);
    const YAML::Node document = values.Parse(text);
    // Unlike a template, a scene has a list of root objects, and they go into the caller's
    // builder.
    if (!HasOnly(document, "objects")) values.Fail(document, "expected a scene's one list of 'objects'");

    ObjectReader reader(values, objects);
    reader.ReadList(document["objects"], nullptr);
    reader.Finish(document);
}

Core::Value ReadValueFile(AssetLibrary& library, const std::string& file, std::string_view text,
                          const Core::Type& type) {
    ValueReader values(library, file);
    const YAML::Node document = values.Parse(text);
    if (document.IsNull()) values.Fail(document, "the file is empty");
    return values.Read(document, type);
}

}  // namespace Engine
