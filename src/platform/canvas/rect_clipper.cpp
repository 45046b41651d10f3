/*
 * Works out the upright screen box around a rectangle, and has the canvas order renewed whenever
 * the clipper comes or goes.
 */
#include "platform/canvas/rect_clipper.h"

#include "platform/canvas/canvas_system.h"

namespace Engine {

Rect RectClipper::ScreenBox(const Ref<Camera>& camera) const {
    const std::array<Vector3, 4> corners = GetUiRect().WorldCorners();
    // Starts at a corner, since a box started at the origin would always include it. A square of
    // 100 pixels turned by 45 degrees gives a box about 141 wide.
    Bounds box{Vector3(CanvasToScreen(corners[0], camera)), {}};
    for (const Vector3& corner : corners) box.Enclose(Vector3(CanvasToScreen(corner, camera)));
    return Rect::FromCorners(box.Min().XY(), box.Max().XY());
}

void RectClipper::OnActivate() {
    CanvasSystem::InvalidateOrder();
}

void RectClipper::OnDeactivate() {
    CanvasSystem::InvalidateOrder();
}

void RectClipper::Describe(Core::TypeBuilder<RectClipper>& type) {
    type.Name("Engine.RectClipper").Base<Component>();
}
REGISTER_TYPE(RectClipper);

}  // namespace Engine
