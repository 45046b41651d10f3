/*
 * Sets a canvas's sorting order relative to a given one.
 */
#include "vek/stage/ui/canvas_order_component.h"

#include "platform/canvas/canvas.h"
#include "platform/core/number.h"

void CanvasOrderComponent::SetOrder(int order) {
    // For a window at 300 and the default offset of 1 this gives 301.
    GetComponent<Engine::Canvas>()->SetSortingOrder(Core::Number::WrapAdd(order, localOrder));
}

void CanvasOrderComponent::Describe(Core::TypeBuilder<CanvasOrderComponent>& type) {
    type.Name("CanvasOrderComponent").Base<Behaviour>();
    type.Field("localOrder", &CanvasOrderComponent::localOrder);
}
REGISTER_TYPE(CanvasOrderComponent);
