#include "platform/scene/tree_builder.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "platform/scene/limits.h"
#include "platform/scene/member_copier.h"
#include "platform/scene/world.h"

namespace Engine {

namespace {

/// A clone under way, with what it copies and the root of the copy.
struct Making {
    Ref<SceneObject> source;
    Ref<SceneObject> copy;
};
std::vector<Making> making;

/// Whether `object` is `outer` or lies below it.
bool Holds(const SceneObject& outer, const Ref<SceneObject>& object) {
    return object && object->GetTransform().IsWithin(outer.GetTransform());
}

std::string PathOf(const Ref<SceneObject>& object) {
    return object ? object->Path() : "an object since destroyed";
}

/// How many objects and components a tree holds.
struct Size {
    std::size_t objects = 0;
    std::size_t components = 0;
};
void AddUp(const SceneObject& root, Size& size) {
    ++size.objects;
    size.components += root.GetComponents<Component>().size();
    const Transform& transform = root.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) AddUp(transform.Child(i).Owner(), size);
}

/// Holds a level of `making` for as long as it lives.
class MakingLevel {
public:
    explicit MakingLevel(Ref<SceneObject> source) { making.push_back({std::move(source), nullptr}); }
    ~MakingLevel() { making.pop_back(); }
    MakingLevel(const MakingLevel&) = delete;
    MakingLevel& operator=(const MakingLevel&) = delete;
};

/// Refuses a clone of `source` below `parent` that could never end, or that would take the world past its bounds.
SceneObject& CheckClone(SceneObject& source, const Transform* parent) {
    World& world = World::Current();
    if (world.IsTearingDown()) World::RefuseTearingDown(source.Path() + " cannot be cloned");
    // The copy would hold the object whose hook asked for it, and that hook would ask again as the copy is created.
    if (const Ref<SceneObject> created = CreationHook::HeldBy(source)) {
        throw Core::InvalidOperationError(fmt::format(
            "{} cannot be cloned while {} is being created, since it is or holds it: every copy would clone it again",
            source.Path(), created->Path()));
    }
    for (const Making& clone : making) {
        // A copy of the tree that is being made, or of its original, holds the hook that asked for it again.
        if (Holds(source, clone.copy) || Holds(source, clone.source)) {
            throw Core::InvalidOperationError(fmt::format(
                "{} cannot be cloned while {} is being made from {}, since it is or holds one of them: each copy "
                "would clone it again",
                source.Path(), PathOf(clone.copy), PathOf(clone.source)));
        }
    }
    if (making.size() >= Limits::kDeepestCreation) CreationHook::RefuseLevels(source.Path() + " cannot be cloned");
    CreationHook::CheckLevels([&] { return source.Path() + " cannot be cloned"; });
    HookCall::CheckDepth([&] { return "Cloning " + source.Path(); });
    if (parent && parent->Depth() + source.GetTransform().Height() > Limits::kDeepestTree) {
        throw Core::InvalidOperationError(fmt::format("{} cannot be cloned below {}: trees are at most {} objects deep",
                                                      source.Path(), parent->Owner().Path(), Limits::kDeepestTree));
    }
    Size size;
    AddUp(source, size);
    if (!world.HasRoom(size.objects, size.components)) world.RefuseRoom(size.objects, "Cloning " + source.Path());
    return source;
}

}  // namespace

TreeBuilder::~TreeBuilder() {
    for (const Ref<SceneObject>& root : roots_) {
        if (root) World::Current().DestroyNow(*root);
    }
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

/// The original's name with "(Clone)" added once: a copy of a copy is named as the copy is, so that a line of copies
/// does not grow a name as long as the line.
std::string CopyName(const std::string& original) {
    constexpr std::string_view kMark = "(Clone)";
    return original.ends_with(kMark) ? original : original + std::string(kMark);
}

template <class Place>
Ref<SceneItem> CloneAndPlace(const Ref<SceneItem>& original, const Ref<Transform>& parent, Place place) {
    if (!original) throw Core::ArgumentNullError("There is nothing to clone");
    const MakingLevel level(CheckClone(original->Owner(), parent.Get()));
    TreeBuilder builder;
    Ref<SceneItem> copy = builder.AddCopy(*original, nullptr);
    making.back().copy = copy->Owner();
    copy->Owner().SetName(CopyName(original->Owner().Name()));
    builder.Plant(parent.Get());
    for (const Ref<Component>& component : builder.Components()) CallOnLoaded(*component);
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
