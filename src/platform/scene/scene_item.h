#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace Engine {

using Core::Ref;

class Component;
class SceneObject;
class Transform;

/// Whether a search also looks at objects that are switched off. Where it starts is always looked at.
enum class Inactive { Skip, Include };

/// What scene objects and components share: each stands for its object when one looks for components.
///
/// The scene owns objects and objects own components; everyone else holds a Ref. Memory is released at the end of the
/// frame, so an item may destroy itself in its own callback. Main thread only.
class SceneItem : public Core::Object {
public:
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

    /// The scene object: itself, or the one a component is attached to. Not yet available in a constructor.
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const { return *transform_; }

    /// The first component that is a T, which may be a base class or an interface; unset when there is none.
    /// "InChildren" starts at this object and goes depth first in child order; "InParents" starts at it and goes up.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Parents, inactive);
    }
    Ref<Component> GetComponent(const Core::Type& type) const;

    /// For every match.
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

    /// The object's name, and the item's type in brackets.
    std::string ToString() const override;

    static void Describe(Core::TypeBuilder<SceneItem>& type);

protected:
    SceneItem() = default;

private:
    friend class SceneObject;
    enum class Scope { Self, Children, Parents };

    /// Returns true to end the walk.
    using Visitor = bool (*)(SceneItem& component, void* state);
    bool Visit(Scope scope, Inactive inactive, Visitor visitor, void* state) const;

    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const {
        Ref<T> found;
        Visitor visitor = [](SceneItem& component, void* state) {
            T* match = dynamic_cast<T*>(&component);
            if (match) *static_cast<Ref<T>*>(state) = Ref<T>(Core::Lifetime(&component), match);
            return match != nullptr;
        };
        Visit(scope, inactive, visitor, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Visitor visitor = [](SceneItem& component, void* state) {
            T* match = dynamic_cast<T*>(&component);
            if (match) static_cast<std::vector<Ref<T>>*>(state)->emplace_back(Core::Lifetime(&component), match);
            return false;
        };
        Visit(scope, inactive, visitor, &found);
        return found;
    }

    SceneObject* owner_ = nullptr;
    Transform* transform_ = nullptr;
};

/// Destroys an object with its descendants, or one component: at the end of this frame, or of the frame in which
/// `delay` scaled seconds have passed. Until then it works as usual. An absent item is ignored.
void Destroy(const Ref<SceneItem>& item, float delay = 0);

/// The same at once: OnDeactivate and OnTeardown run inside the call. A Transform goes only with its object.
void DestroyNow(const Ref<SceneItem>& item);

}  // namespace Engine
