#pragma once

#include <string_view>

#include "platform/core/reflection.h"
#include "platform/scene/limits.h"
#include "platform/scene/scene_item.h"

namespace Engine {

/// A part of a scene object. Engine parts such as colliders derive from this; game logic derives from Behaviour.
///
/// A component needs a default constructor, which must not touch the scene. Its described fields and read-write
/// properties are what scene files set and clones copy, all before any hook; so a setter must also work on a component
/// that has not been created yet, whose siblings may still be incomplete.
///
/// The engine calls the hooks. An exception from one is logged with the object's path, and the frame goes on.
class Component : public SceneItem {
public:
    /// The component's own switch, "enabled" in files.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True between OnActivate and OnDeactivate: enabled, on an object that is active.
    bool IsActive() const { return active_; }

    /// Whether OnCreate has been reached.
    bool IsCreated() const { return created_; }

    const Core::Type& GetType() const final { return type_ ? *type_ : SceneItem::GetType(); }

    /// For engine parts: the component is on its object and has its values, whether or not the object is active and
    /// even inside a template. Comes before any OnCreate, parents first. An error here fails the load or clone.
    ///
    /// OnLoaded, OnCreate and the first OnActivate are the creation hooks: while one runs, its object is being
    /// created, and a clone of that object or of a tree that holds it is refused (see CloneItem).
    virtual void OnLoaded() {}

    /// Once, the first time that its object is active, even when the component is disabled.
    virtual void OnCreate() {}

    /// Each time it becomes active or stops being so, the latter also right before OnTeardown.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    /// Once, when it is destroyed, if OnCreate has run. Refs to it and its object still hold.
    virtual void OnTeardown() {}

    /// Its object, or an ancestor, got another parent or place among its siblings. `moved` is the one that did.
    /// Also called on inactive components.
    virtual void OnHierarchyChanged(Transform& /*moved*/, bool /*keptWorldPlacement*/) {}

    /// Its object was put on another layer. Also called on inactive components.
    virtual void OnLayerChanged() {}

    /// After WatchTransform: the world placement has changed since it was last read. It is not called again until
    /// someone reads the placement, so note it here and read it when needed. Must not change the scene.
    virtual void OnTransformChanged() {}

    static void Describe(Core::TypeBuilder<Component>& type);

protected:
    /// Turns OnTransformChanged on or off. This is how things that stand still cost nothing per frame.
    void WatchTransform(bool watch);

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class World;

    /// Its object was switched on or off.
    void FollowObject();

    /// Runs whichever hooks bring the component in line with its switches.
    void Refresh();
    void Teardown();
    void RunHook(void (Component::*hook)());

    // Where Behaviour joins and leaves the frame, whatever its subclasses do with the hooks.
    virtual void ActivityChanged() {}
    virtual void ObjectStopped() {}

    const Core::Type* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool activatedBefore_ = false;
    bool dying_ = false;
};

/// Runs the component's OnLoaded as a creation hook. An error passes through. For engine code.
void CallOnLoaded(Component& component);

/// Marks an object as being created while one of its creation hooks runs. For engine code.
class CreationHook {
public:
    explicit CreationHook(SceneObject& object);
    ~CreationHook();
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;

    /// The innermost object being created that is `tree` or lies below it; unset when there is none.
    static Ref<SceneObject> HeldBy(const SceneObject& tree);

    /// How many creations nest where this is asked: one for each creation hook that runs inside another's, however its
    /// object came to be created (by a clone, a load, a switch-on or an added component), and whether the outer hook
    /// is of another object or of the same one.
    static std::size_t Levels();

    /// Throws InvalidOperationError, saying that `what()` is refused, where creations nest Limits::kDeepestCreation
    /// deep, and from then on inside creation hooks until the outermost returns, so that hooks which each make several
    /// objects end as soon as one chain does. `what()` reads like "/Crate cannot be cloned".
    template <class What>
    static void CheckLevels(What what) {
        if (Levels() >= Limits::kDeepestCreation || (IsOverflowing() && Levels() > 0)) RefuseLevels(what());
    }
    static bool IsOverflowing();
    [[noreturn]] static void RefuseLevels(std::string_view what);
};

/// Marks a hook as running for as long as it lives. For engine code that calls into components.
class HookCall {
public:
    HookCall();
    ~HookCall();
    HookCall(const HookCall&) = delete;
    HookCall& operator=(const HookCall&) = delete;

    /// How many hooks are running, each inside the one before; zero outside them.
    static std::size_t Depth();

    /// Throws InvalidOperationError, saying that `what()` is refused, where hooks run Limits::kDeepestHooks deep, and
    /// from then on inside hooks until the outermost returns. Every call that runs hooks inside it checks this before
    /// it changes anything, so that hooks which set one another off end in an error instead of running out of stack,
    /// and those that set off several each end as soon. `what()` reads like "SetActive on /Crate".
    template <class What>
    static void CheckDepth(What what) {
        if (Depth() >= Limits::kDeepestHooks || (IsOverflowing() && Depth() > 0)) RefuseDepth(what());
    }
    static bool IsOverflowing();
    [[noreturn]] static void RefuseDepth(std::string_view what);
};

/// Logs the exception being handled, with the path of the item's object. For engine code that calls into components.
void ReportHookError(const SceneItem& item);
/// The same for an error caught by type, which is cheaper: a hook's errors may come by the thousand.
void ReportHookError(const SceneItem& item, const std::exception& error);

}  // namespace Engine
