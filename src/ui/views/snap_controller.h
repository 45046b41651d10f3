#pragma once

#include "platform/canvas/recycling_scroller.h"

namespace Tarn::UI {

/// Switches the snapping of the scroller on its object off for each drag, and on after it, whatever it was before.
/// Without a scroller it does nothing.
class SnapController : public Engine::Behaviour,
                       public Engine::BeginDragHandler,
                       public Engine::EndDragHandler,
                       public Engine::PointerDownHandler,
                       public Engine::PointerUpHandler {
public:
    void OnCreate() override;
    void OnBeginDrag(const Engine::PointerEvent& data) override;
    void OnEndDrag(const Engine::PointerEvent& data) override;
    void OnPointerDown(const Engine::PointerEvent& /*data*/) override {}
    void OnPointerUp(const Engine::PointerEvent& /*data*/) override {}

    static void Describe(Core::TypeBuilder<SnapController>& type);

    Core::Ref<Engine::RecyclingScroller> Scroller;
};

}  // namespace Tarn::UI
