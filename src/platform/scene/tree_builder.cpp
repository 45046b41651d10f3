#include "platform/scene/tree_builder.h"

#include "platform/scene/member_copier.h"
#include "platform/scene/world.h"

namespace Engine {

namespace {

/// How deep clones may nest that hooks make while their own clone is being made, and how many objects such inner clones
/// may copy in all before the outermost one ends. A component that clones its own tree, or the tree around it, as it is
/// created would otherwise nest until the stack overflows, or copy ever larger trees for as long as it runs.
constexpr int kDeepestClones = 8;
constexpr std::size_t kMostInnerCopies = 20000;
int cloning = 0;
std::size_t innerCopies = 0;

class Cloning {
public:
    Cloning() {
        if (cloning == kDeepestClones || innerCopies > kMostInnerCopies) {
            throw Core::InvalidOperationError(
                "Clones made while cloning nest more than 8 deep or copy more than 20000 objects; does one clone "
                "itself?");
        }
        ++cloning;
    }
    ~Cloning() {
        if (--cloning == 0) innerCopies = 0;
    }
    Cloning(const Cloning&) = delete;
    Cloning& operator=(const Cloning&) = delete;

    /// Counts an object that a clone copies, when that clone was made inside another.
    static void Copied() {
        if (cloning > 1) ++innerCopies;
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
    const Cloning nesting;
    TreeBuilder builder;
    Ref<SceneItem> copy = builder.AddCopy(*original, nullptr);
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
