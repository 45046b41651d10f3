/*
 * Gives access to the PointerRouter service for hit tests and selection, and offers the active
 * component to it as its settings.
 */
#include "platform/canvas/ui_events.h"

#include "platform/canvas/pointer_router.h"
#include "platform/scene/loop.h"

namespace Engine {

std::vector<PointerHit> UiEvents::HitsAt(Vector2 screenPoint) {
    std::vector<PointerHit> hits;
    Loop::Service<PointerRouter>().Raycast(screenPoint, hits);
    return hits;
}

Ref<SceneObject> UiEvents::Selected() {
    return Loop::Service<PointerRouter>().Selected();
}

void UiEvents::Select(const Ref<SceneObject>& object) {
    Loop::Service<PointerRouter>().Select(object);
}

void UiEvents::OnActivate() {
    Loop::Service<PointerRouter>().settings = this;
}

void UiEvents::OnDeactivate() {
    Ref<UiEvents>& settings = Loop::Service<PointerRouter>().settings;
    // Another component may have been activated since and taken the place; only the current holder
    // clears it.
    if (settings == this) settings = {};
}

void UiEvents::Describe(Core::TypeBuilder<UiEvents>& type) {
    type.Name("Engine.UiEvents").Base<Component>().Field("dragThreshold", &UiEvents::dragThreshold);
}
REGISTER_TYPE(UiEvents);

}  // namespace Engine
