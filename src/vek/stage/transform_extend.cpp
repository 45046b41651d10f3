/*
 * Walks, fills, lays out and clears the children of a transform. Both ways of destroying children
 * go through ForeachChild, which is built to survive changes to the child list during the walk.
 */
#include "vek/stage/transform_extend.h"

#include <algorithm>

namespace Vek::Stage::TransformExtend {

using namespace Engine;

void ForeachChild(const Ref<Transform>& transform, const ChildVisitor& action) {
    if (!transform) return;
    // The walk uses a copy of the list, so the visitor may destroy children; those gone before
    // their turn are skipped.
    const std::vector<Ref<Transform>> children = transform->Children();
    for (std::size_t index = children.size(); index-- > 0;) {
        if (children[index]) action(static_cast<int>(index), *children[index]);
    }
}

void UpdateChild(Transform& grid, int count, const ChildVisitor& updater) {
    const int existing = grid.ChildCount();
    if (existing == 0) return;
    const Ref<Transform> first = grid.Child(0);
    for (int index = 0; index < std::max(count, existing); ++index) {
        // With three children and a `count` of 5, two are cloned; with 2, the third is deactivated
        // and not passed to `updater`. Clones are made after `updater` has handled the first child
        // and carry its changes, so it should set whatever differs by index.
        Transform& child = index < existing ? grid.Child(index) : *Clone(first, grid);
        child.Owner().SetActive(index < count);
        if (index < count) updater(index, child);
    }
}

void ForeachOffsetFromCenter(Vector3 center, Vector3 offset, int count, const std::function<void(Vector3)>& action) {
    if (!action || count <= 0) return;
    // Half the row's length ahead of the centre: for 4 positions 2 apart that is 1.5 * 2 = 3,
    // giving 3, 1, -1 and -3. The cast keeps the half.
    Vector3 position = center + offset * (static_cast<float>(count - 1) / 2);
    for (int i = 0; i < count; ++i, position -= offset) action(position);
}

void ResetPosAndScale(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalScale(Vector3::One());
}

void ResetPosAndScale(Transform& transform, const Ref<Transform>& parent) {
    // The parent comes first, because moving would otherwise alter the local values just reset.
    transform.SetParent(parent);
    ResetPosAndScale(transform);
}

void DestoryAllChild(const Ref<Transform>& transform) {
    ForeachChild(transform, [](int, Transform& child) { Destroy(child.Owner()); });
}

void DestoryAllChildImmediate(const Ref<Transform>& transform) {
    ForeachChild(transform, [](int, Transform& child) { DestroyNow(child.Owner()); });
}

}  // namespace Vek::Stage::TransformExtend
