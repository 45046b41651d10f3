#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Engine {

/// Builds trees of objects out of sight, dormant, so that all their values are in place before a hook sees them.
/// The trees that it still holds when it goes are destroyed. For cloning and for the scene loader.
class TreeBuilder {
public:
    TreeBuilder() = default;
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    /// A new object below one of this builder's, or a new root for null.
    SceneObject& AddObject(std::string name, SceneObject* parent);
    static Component& AddComponent(SceneObject& object, const Core::Type& type) { return object.Attach(type); }

    /// A copy of a whole tree, with the references inside it pointing into the copy. Returns the counterpart of
    /// `original`, which is the tree's root or one of the root's components.
    SceneItem& AddCopy(const SceneItem& original, SceneObject* parent);

    /// Moves the trees below `parent`, or to the top of the scene. They are not active yet.
    void Plant(Transform* parent);

    /// Runs the first hooks of the planted trees and lets go of them.
    void Activate();

    /// Lets go of the one tree, still dormant.
    Ref<SceneObject> TakeTemplate();

    /// Every component of the trees, parents first.
    std::vector<Ref<Component>> Components() const;

private:
    static void SetDormant(SceneObject& object, bool dormant);

    std::vector<Ref<SceneObject>> roots_;
};

}  // namespace Engine
