#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/maths/matrix.h"

namespace Engine {

/// What a transform holds on to when it gets another parent.
enum class Keep { World, Local };

/// The placement of a scene object and its place in the ordered hierarchy. Every object has exactly one.
/// World values are cached, and worked out again only after a change.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEuler() const { return localRotation_.ToEuler(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }

    /// In world space.
    Vector3 Position() const { return LocalToWorld().Translation(); }
    Quaternion Rotation() const;
    Vector3 Euler() const { return Rotation().ToEuler(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }

    /// The scale along its own axes in world units; only approximate below a parent that skews it.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    const Matrix4& LocalToWorld() const {
        if (stale_) UpdateWorld();
        return world_;
    }
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 PointToWorld(Vector3 local) const { return LocalToWorld().Point(local); }
    Vector3 PointToLocal(Vector3 world) const { return WorldToLocal().Point(world); }

    /// Unset at the top of the hierarchy.
    Ref<Transform> Parent() const { return parent_; }
    Transform& Root();

    /// Becomes the last child of `parent`, or a root. Throws InvalidOperationError for its own descendant, for a move
    /// into or out of a template, and for one that would make a tree deeper than Limits::kDeepestTree.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::World);

    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Transform& ancestor) const;

    /// How many objects there are from its root down to it, both included; and how deep its own tree goes, itself
    /// included. No tree is deeper than Limits::kDeepestTree.
    std::size_t Depth() const;
    std::size_t Height() const;

    int ChildCount() const { return static_cast<int>(children_.size()); }

    /// Throws IndexError.
    Transform& Child(int index) const;

    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const { return {children_.begin(), children_.end()}; }

    /// The descendant at a path of names such as "Body/Head", active or not; unset when there is none.
    Ref<Transform> Find(std::string_view path) const;

    /// Its place among its parent's children, or among the roots. A place outside the range means the nearest end.
    int PlaceInParent() const;
    void SetPlaceInParent(int index);

    static void Describe(Core::TypeBuilder<Transform>& type);

private:
    friend class Component;
    friend class SceneItem;
    friend class SceneObject;
    friend class TreeBuilder;

    void UpdateWorld() const;
    void MarkStale();
    void Link(Transform* parent);
    std::vector<Transform*>& Siblings() const;
    void AnnounceMove(bool keptWorldPlacement);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Component*> watchers_;
    mutable Matrix4 world_;
    mutable Quaternion worldRotation_;
    mutable bool stale_ = true;  ///< When set, it is also set on all descendants.
};

}  // namespace Engine
