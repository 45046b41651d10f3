/*
 * Stores placement as local values and derives the world matrix and rotation from them on demand.
 * A changed local value marks the whole subtree stale, and the next world read recomputes upwards
 * through whichever parents are stale. World setters convert into the parent's space and then use
 * the local setters. Changes of parent or order edit the sibling lists first and then tell the
 * components of the moved tree.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/scene/limits.h"
#include "platform/scene/world.h"

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    // The new value is stored before the comparison; setting an equal one keeps the cache and
    // notifies no watcher.
    if (std::exchange(localPosition_, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkStale();
}

Quaternion Transform::Rotation() const {
    if (stale_) UpdateWorld();
    return worldRotation_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // UpdateWorld multiplies parent by local, so the parent's inverse on the left cancels out
    // there.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    if (!parent_) return localScale_;
    const auto& axes = LocalToWorld().columns;
    // Projecting onto the rotated axes keeps the sign: a local scale of -2 below an unscaled
    // parent reads -2, where a column's length would give 2.
    return {Dot(axes[0].XYZ(), Right()), Dot(axes[1].XYZ(), Up()), Dot(axes[2].XYZ(), Forward())};
}

void Transform::UpdateWorld() const {
    // A rotation reads back as it was set, but one that has drifted from unit length must not scale the object.
    world_ = Matrix4::Compose(localPosition_, localRotation_.Normalized(), localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // LocalToWorld also refreshes the parent's worldRotation_, which the next line reads
        // directly, so this must come first.
        world_ = parent_->LocalToWorld() * world_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    stale_ = false;
}

void Transform::MarkStale() {
    // An already stale transform has only stale descendants, so the walk can stop. Watchers
    // therefore hear of the first change only, until a world read clears the flag.
    if (std::exchange(stale_, true)) return;
    for (Transform* child : children_) child->MarkStale();
    for (Component* watcher : watchers_) watcher->OnTransformChanged();
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
}

// All the checks come before Link, so a refused move leaves the hierarchy as it was.
void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    Transform* target = parent.Get();
    if (target == parent_ || Owner().dying_) return;
    HookCall::CheckDepth([this] { return "SetParent on " + Owner().Path(); });
    if (target && target->IsWithin(*this)) {
        throw Core::InvalidOperationError(Owner().Path() + " cannot become a child of " + target->Owner().Path());
    }
    if (Owner().IsDormant() || (target && target->Owner().IsDormant())) {
        throw Core::InvalidOperationError(Owner().Path() + " cannot move into or out of a template");
    }
    // A tree of height 2 below a target at depth 3 would reach depth 5.
    if (target && target->Depth() + Height() > Limits::kDeepestTree) {
        throw Core::InvalidOperationError(
            fmt::format("{} cannot become a child of {}: trees are at most {} objects deep", Owner().Path(),
                        target->Owner().Path(), Limits::kDeepestTree));
    }

    // These must be read before Link, after which they would be worked out from the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Link(target);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, WorldScale yields what the new ancestors contribute: a wanted
        // 6 under a contribution of 2 needs a local 3. The rotation is set earlier because it
        // decides the axes measured. A contribution of zero cannot be divided by, so the wanted
        // value is used as it is.
        SetLocalScale(Vector3::One());
        const Vector3 unit = WorldScale();
        auto ratio = [](float wanted, float given) { return given == 0 ? wanted : wanted / given; };
        SetLocalScale({ratio(scale.x, unit.x), ratio(scale.y, unit.y), ratio(scale.z, unit.z)});
    }
    AnnounceMove(keep == Keep::World);
    Owner().RefreshActive();
}

void Transform::Link(Transform* parent) {
    // Siblings() depends on parent_, so this erases from the old list and the call after the
    // assignment appends to the new one.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkStale();
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : World::Current().Roots(Owner().IsDormant());
}

void Transform::AnnounceMove(bool keptWorldPlacement) {
    // The list holds Refs because a hook may destroy components still to come; those are skipped.
    // An exception is reported for its component, and the rest are still told.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        Component* alive = component.Get();
        if (!alive) continue;
        try {
            const HookCall call;
            alive->OnHierarchyChanged(*this, keptWorldPlacement);
        } catch (...) {
            ReportHookError(*alive);
        }
    }
}

bool Transform::IsWithin(const Transform& ancestor) const {
    for (const Transform* step = this; step; step = step->parent_) {
        if (step == &ancestor) return true;
    }
    return false;
}

std::size_t Transform::Depth() const {
    std::size_t depth = 0;
    for (const Transform* step = this; step; step = step->parent_) ++depth;
    return depth;
}

std::size_t Transform::Height() const {
    std::size_t below = 0;
    for (const Transform* child : children_) below = std::max(below, child->Height());
    return below + 1;
}

Transform& Transform::Child(int index) const {
    return *children_[Core::CheckIndex(index, children_.size())];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->Owner().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: for "Body/Head", a first Body without a Head does not end the
        // search, and the next Body is tried.
        if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::PlaceInParent() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetPlaceInParent(int index) {
    if (Owner().dying_) return;
    std::vector<Transform*>& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    HookCall::CheckDepth([this] { return "SetPlaceInParent on " + Owner().Path(); });
    std::erase(siblings, this);
    // The index counts places after the removal: moving A in A, B, C to 2 leaves B, C and inserts
    // at the end, giving B, C, A.
    siblings.insert(siblings.begin() + index, this);
    AnnounceMove(true);
}

void Transform::Describe(Core::TypeBuilder<Transform>& type) {
    type.Name("Engine.Transform").Base<Component>();
    // Going through the setters makes writes by description mark the cached world values stale as
    // well.
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

REGISTER_TYPE(Transform);

}  // namespace Engine
