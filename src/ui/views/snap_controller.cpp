/*
 * Clears the scroller's snapping flag when a drag begins and sets it when the drag ends, using the
 * scroller looked up at creation.
 */
#include "ui/views/snap_controller.h"

namespace Tarn::UI {

void SnapController::OnCreate() {
    // Overwrites Scroller even if it was already set.
    Scroller = GetComponent<Engine::RecyclingScroller>();
}

void SnapController::OnBeginDrag(const Engine::PointerEvent& /*data*/) {
    if (Scroller) Scroller->snapping = false;
}

void SnapController::OnEndDrag(const Engine::PointerEvent& /*data*/) {
    if (Scroller) Scroller->snapping = true;
}

void SnapController::Describe(Core::TypeBuilder<SnapController>& type) {
    type.Name("Tarn.UI.SnapController").Base<Behaviour>().Field("Scroller", &SnapController::Scroller);
}
REGISTER_TYPE(SnapController);

}  // namespace Tarn::UI
