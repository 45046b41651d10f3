#include "platform/scene/tree_builder.h"

#include <fmt/core.h>

#include "platform/scene/loop.h"
#include "platform/scene/member_copier.h"
#include "platform/scene/world.h"

namespace Engine {

namespace {

/// How deep clones may nest that hooks make while their own clone is being made, and how many objects such inner clones
/// may copy in all before the outermost one ends. A clone of what is being made is refused at once; these end the
/// chains that go through ever new templates instead. The shipped game nests 2 deep and copies at most a skin of a few
/// dozen objects inside a clone.
constexpr int kDeepestClones = 8;
constexpr std::size_t kMostInnerCopies = 2000;

/// A clone whose hooks may be running: what it copies, and the root of the copy.
struct Making {
    Ref<SceneObject> source;
    Ref<SceneObject> copy;
};
std::vector<Making> making;
std::size_t innerCopies = 0;

/// Whether `object` is `outer` or lies below it.
bool Holds(const SceneObject& outer, const Ref<SceneObject>& object) {
    return object && object->GetTransform().IsWithin(outer.GetTransform());
}

std::string PathOf(const Ref<SceneObject>& object) {
    return object ? object->Path() : "an object since destroyed";
}

std::size_t CountTree(const SceneObject& root) {
    std::size_t count = 1;
    const Transform& transform = root.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) count += CountTree(transform.Child(i).Owner());
    return count;
}

class Cloning {
public:
    /// Refuses a clone of `source` that would never end, or that would take the world past its most objects.
    explicit Cloning(SceneObject& source) {
        for (const Making& clone : making) {
            // A copy of the tree that is being made, or of its original, holds the hook that asked for it again.
            if (Holds(source, clone.copy) || Holds(source, clone.source)) {
                throw Core::InvalidOperationError(fmt::format(
                    "{} cannot be cloned while {} is being made from {}, since it is or holds one of them: each copy "
                    "would clone it again",
                    source.Path(), PathOf(clone.copy), PathOf(clone.source)));
            }
        }
        if (making.size() == kDeepestClones || innerCopies > kMostInnerCopies) {
            throw Core::InvalidOperationError(fmt::format(
                "Clones made while cloning nest more than {} deep or copy more than {} objects, as when cloning {}",
                kDeepestClones, kMostInnerCopies, source.Path()));
        }
        const std::size_t most = Loop::Current().Project().mostObjects;
        const std::size_t adding = CountTree(source);
        if (World::Current().ObjectCount() + adding > most) {
            throw Core::InvalidOperationError(
                fmt::format("Cloning {} would take the world past {} objects, its most (mostObjects in project.yaml)",
                            source.Path(), most));
        }
        making.push_back({source, nullptr});
    }
    ~Cloning() {
        making.pop_back();
        if (making.empty()) innerCopies = 0;
    }
    Cloning(const Cloning&) = delete;
    Cloning& operator=(const Cloning&) = delete;

    /// From here on, hooks of `copy` may run.
    static void Made(SceneObject& copy) { making.back().copy = copy; }

    /// Counts an object that a clone copies, when that clone was made inside another.
    static void Copied() {
        if (making.size() > 1) ++innerCopies;
    }
};

}  // namespace

TreeBuilder::~TreeBuilder() {
    for (const Ref<SceneObject>& root : roots_) DestroyNow(root);
}

SceneObject& TreeBuilder::AddObject(std::string name, SceneObject* parent) {
    SceneObject& object = SceneObject::Make(std::move(name), parent ? &parent->GetTransform() : nullptr, true);
    if (!parent) roots_.emplace_back(object);
    return object;
}

SceneItem& TreeBuilder::AddCopy(const SceneItem& original, SceneObject* parent) {
    MemberCopier copier;
    auto copyObject = [&](const auto& self, const SceneObject& source, SceneObject* below) -> void {
        SceneObject& copy = AddObject(source.name_, below);
        Cloning::Copied();
        copy.tag_ = source.tag_;
        copy.layer_ = source.layer_;
        copy.switchedOn_ = source.switchedOn_;
        copier.Pair(source, copy);
        for (const std::unique_ptr<Component>& component : source.components_) {
            const bool isTransform = component.get() == &source.GetTransform();
            copier.Pair(*component, isTransform ? copy.GetTransform() : copy.Attach(component->GetType()));
        }
        for (const Transform* child : source.GetTransform().children_) self(self, child->Owner(), &copy);
    };
    copyObject(copyObject, original.Owner(), parent);
    copier.CopyComponents();
    return copier.CounterpartOf(original);
}

void TreeBuilder::Plant(Transform* parent) {
    for (const Ref<SceneObject>& root : roots_) {
        Transform& transform = root->GetTransform();
        std::erase(transform.Siblings(), &transform);
        SetDormant(*root, parent && parent->Owner().IsDormant());
        transform.parent_ = parent;
        transform.Siblings().push_back(&transform);
        transform.MarkStale();
    }
}

void TreeBuilder::SetDormant(SceneObject& object, bool dormant) {
    object.dormant_ = dormant;
    for (Transform* child : object.GetTransform().children_) SetDormant(child->Owner(), dormant);
}

void TreeBuilder::Activate() {
    std::vector<SceneObject*> roots;
    for (const Ref<SceneObject>& root : std::exchange(roots_, {})) {
        if (root) roots.push_back(root.Get());
    }
    World::Current().RefreshActive(roots);
}

Ref<SceneObject> TreeBuilder::TakeTemplate() {
    return std::exchange(roots_, {}).at(0);
}

std::vector<Ref<Component>> TreeBuilder::Components() const {
    std::vector<Ref<Component>> all;
    for (const Ref<SceneObject>& root : roots_) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
            all.push_back(component);
        }
    }
    return all;
}

namespace {

template <class Place>
Ref<SceneItem> CloneAndPlace(const Ref<SceneItem>& original, const Ref<Transform>& parent, Place place) {
    if (!original) throw Core::ArgumentNullError("There is nothing to clone");
    const Cloning nesting(original->Owner());
    TreeBuilder builder;
    Ref<SceneItem> copy = builder.AddCopy(*original, nullptr);
    Cloning::Made(copy->Owner());
    copy->Owner().SetName(original->Owner().Name() + "(Clone)");
    builder.Plant(parent.Get());
    for (const Ref<Component>& component : builder.Components()) component->OnLoaded();
    place(copy->GetTransform());
    builder.Activate();
    return copy;
}

}  // namespace

Ref<SceneItem> CloneItem(const Ref<SceneItem>& original, const Ref<Transform>& parent) {
    return CloneAndPlace(original, parent, [](Transform&) {});
}

Ref<SceneItem> CloneItem(const Ref<SceneItem>& original, const Ref<Transform>& parent, Vector3 position,
                         Quaternion rotation) {
    return CloneAndPlace(original, parent, [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    });
}

}  // namespace Engine
