#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/transform.h"

namespace Engine {

class Behaviour;

/// Bits that say how tools should treat an object. The loop ignores them.
namespace Hide {
inline constexpr int kFromHierarchy = 1;
inline constexpr int kFromSceneFiles = 4;
inline constexpr int kFromEditing = 8;
inline constexpr int kFromBuilds = 16;
inline constexpr int kFromUnloading = 32;
inline constexpr int kEntirely = kFromHierarchy | kFromSceneFiles | kFromEditing | kFromBuilds | kFromUnloading;
}  // namespace Hide

/// A node of the scene: a name, a Transform and further components.
///
/// The objects of a template are scene objects too, but dormant: they are never active, no search finds them, and no
/// hook runs on them. They exist to be cloned.
class SceneObject final : public SceneItem {
public:
    ~SceneObject() override;

    /// A new, active object at the origin of `parent`, or of the world. Needs a running Loop. Throws
    /// InvalidOperationError while the world is being torn down, where it would take the world past
    /// ProjectSettings::mostObjects or mostComponents, below a parent Limits::kDeepestTree deep, and where creations
    /// or hooks nest as deep as Limits allows.
    static Ref<SceneObject> Create(std::string name = "New Object", const Ref<Transform>& parent = {});

    /// A new root object for a manager to live on: it survives scene loads, and has those flags of Hide.
    static Ref<SceneObject> CreateHost(std::string name, int hiding);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The names from the root down, as "/Arena/Floor/Tile".
    std::string Path() const;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// From 0 to 31. Any other is refused with an error in the log.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    int Hiding() const { return hiding_; }
    void SetHiding(int flags) { hiding_ = flags; }

    /// The object's own switch. The hooks of everything below it run inside the call, parents first.
    bool IsSwitchedOn() const { return switchedOn_; }
    void SetActive(bool active);

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    bool IsDormant() const { return dormant_; }

    /// Makes the whole tree that it is in now survive scene loads.
    void KeepAcrossLoads();

    /// On an active object, OnCreate and OnActivate run inside the call. Throws InvalidOperationError while the world
    /// is being torn down, where it would take the world past ProjectSettings::mostComponents, and where creations or
    /// hooks nest as deep as Limits allows.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(Core::TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const Core::Type& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Calls the described method `name` on every component of this object that has one, active or not, and tells
    /// whether there was any. A method without parameters also receives a message with arguments.
    bool Send(std::string_view name, std::span<const Core::Value> arguments = {});

    /// See ForEachActiveBehaviour, which is the convenient form.
    void VisitActiveBehaviours(void (*visitor)(Behaviour&, void* state), void* state);

    static void Describe(Core::TypeBuilder<SceneObject>& type);

private:
    friend class SceneItem;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    SceneObject() = default;
    static SceneObject& Make(std::string name, Transform* parent, bool dormant);
    Component& Attach(const Core::Type& type);
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void Remove(Component& component);

    // The second and third sweep of destruction: the OnTeardown hooks, then leaving the scene.
    void Demolish();
    bool IsDemolished() const;
    static void ReleaseTogether(std::span<SceneObject* const> objects);
    void ReleaseTree();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int hiding_ = 0;
    bool switchedOn_ = true;
    bool active_ = false;
    bool dormant_ = false;
    bool kept_ = false;
    bool dying_ = false;
    bool leaving_ = false;                                ///< Set as it leaves its siblings.
    std::vector<std::unique_ptr<Component>> components_;  ///< The transform comes first.
    std::vector<Ref<Behaviour>> behaviours_;
    int behaviourWalks_ = 0;  ///< While above zero, `behaviours_` only grows.
};

/// A copy of the item's object with all below it, as the last child of `parent`, keeping its local placement and
/// named after it with "(Clone)" added, unless its name ends so already. References within the copied tree point into
/// the copy. Returns the counterpart of `original`; throws ArgumentNullError when that is absent. Throws
/// InvalidOperationError, before anything is copied: while the world is being torn down; for a clone that could never
/// end: of an object whose creation hook is running (see Component::OnLoaded), or of a tree that holds one; asked for
/// by a hook of a clone under way, of a tree that is or holds that clone's copy or original; or asked for where
/// creations or hooks nest as deep as Limits allows (see CreationHook::Levels). Also for a clone that would make a tree
/// deeper than Limits::kDeepestTree, or take the world past ProjectSettings::mostObjects or mostComponents, which alone
/// bound how much a clone, and the clones made by its hooks, may copy.
Ref<SceneItem> CloneItem(const Ref<SceneItem>& original, const Ref<Transform>& parent);

/// The same, placed in world space before its first hook runs.
Ref<SceneItem> CloneItem(const Ref<SceneItem>& original, const Ref<Transform>& parent, Vector3 position,
                         Quaternion rotation);

template <class T>
Ref<T> Clone(const Ref<T>& original, const Ref<Transform>& parent = {}) {
    return CloneItem(original, parent).template As<T>();
}
template <class T>
Ref<T> Clone(const Ref<T>& original, Vector3 position, Quaternion rotation, const Ref<Transform>& parent = {}) {
    return CloneItem(original, parent, position, rotation).template As<T>();
}

/// The objects without a parent, in order, those kept across loads included.
std::vector<Ref<SceneObject>> RootObjects();

/// The first active object of that name, or the one at a path such as "/Canvas/Title"; unset when there is none.
Ref<SceneObject> FindObject(std::string_view nameOrPath);

/// The components that are a T on all active objects, in hierarchy order. This walks the whole scene.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all = FindComponents<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace Engine
