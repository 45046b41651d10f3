/*
 * Lays out clones of an object in an evenly spaced row.
 */
#include "vek/stage/scene_object_ex.h"

#include "vek/stage/transform_extend.h"

namespace Vek::Stage::SceneObjectEx {

using namespace Engine;

void CreatRow(const Ref<SceneObject>& template_, Vector3 center, Vector3 rigth, const Ref<Transform>& parent, int count,
              float space, const std::function<void(SceneObject&)>& onCreat) {
    // Normalizing makes `space` alone set the distance: with `rigth` (2, 0, 0), `space` 3 and
    // `count` 3, the copies lie at 3, 0 and -3 along x from `center`.
    TransformExtend::ForeachOffsetFromCenter(center, rigth.Normalized() * space, count, [&](Vector3 position) {
        const Ref<SceneObject> copy = Clone(template_, parent);
        copy->GetTransform().SetPosition(position);
        if (onCreat) onCreat(*copy);
    });
}

}  // namespace Vek::Stage::SceneObjectEx
