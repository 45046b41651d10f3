/*
 * Picks the drop receiver from a list of pointer hits and eases a dragged object toward its goal.
 */
#include "foundation/components/dragging.h"

#include "platform/scene/time.h"

namespace Tarn::Dragging {

Engine::Ref<IDropable> FindReceiver(std::span<const Engine::PointerHit> hits, const Engine::SceneObject& dragged) {
    for (const Engine::PointerHit& hit : hits) {
        if (!hit.object || hit.object == &dragged) continue;
        if (const auto receiver = hit.object->GetComponent<IDropable>()) return receiver;
    }
    return {};
}

bool IsSet(Engine::Vector3 goal) {
    return goal.Length() >= Engine::kTinyLength;
}

void Follow(Engine::Transform& transform, Engine::Vector3 goal, float speed) {
    // At speed 20 a frame of 0.01 seconds covers 0.2 of the remaining gap, so the steps shrink as
    // the object gets near.
    transform.SetPosition(Engine::Lerp(transform.Position(), goal, Engine::Time::Delta() * speed));
}

}  // namespace Tarn::Dragging
