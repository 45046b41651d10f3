/*
 * Gives a window its own sorted canvas and carries out its closing. Close and OnClickMask only
 * pass the request to the manager, while OnClose does the window's own clean-up. SortLayer reads
 * `manager` and `sortingOrder`, so both have to be set before it is called.
 */
#include "vek/stage/ui/ui_window.h"

#include "foundation/util/scene_object_extension.h"
#include "vek/stage/effect_controller.h"
#include "vek/stage/ui/canvas_order_component.h"
#include "vek/stage/ui/ui_manager.h"

namespace Vek::Stage::UI {

using namespace Engine;
using Tarn::Util::SceneObjectExtension::GetOrAddComponent;

namespace {

// The nested canvas's own order is read once, when the component is added, and kept as localOrder.
// Later calls find the component and only pass on the window's new order, so repeated sorting does
// not take an already shifted order for the original one.
void SortAbove(const Canvas& window, Canvas& nested) {
    Ref<CanvasOrderComponent> order = nested.GetComponent<CanvasOrderComponent>();
    if (!order) {
        nested.SetOverrideSorting(true);  // First: until then it answers with the window's order, not its own.
        nested.SetSortingLayer(window.GetSortingLayer());
        order = nested.Owner().AddComponent<CanvasOrderComponent>();
        order->localOrder = nested.SortingOrder();
    }
    order->SetOrder(window.SortingOrder());
}

}  // namespace

void UIWindow::OnClose() {
    // Runs before the data is dropped, so a handler can still read ViewData.
    onClose();
    ViewData = nullptr;
}

void UIWindow::Close() {
    if (manager) manager->CloseView(this);
}

void UIWindow::OnClickMask() {
    if (close_onclick_mask) Close();
}

void UIWindow::SortLayer() {
    const Canvas& root = *manager->UIRoot;
    const Ref<Canvas> canvas = GetOrAddComponent<Canvas>(Owner());
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(root.GetSortingLayer());
    canvas->shaderChannels = root.shaderChannels;
    canvas->SetSortingOrder(sortingOrder);
    GetOrAddComponent<CanvasRaycaster>(Owner());

    // Inactive children are included, so that parts switched on later already have their place.
    // The search also returns the window's own canvas, which must not be sorted above itself.
    for (const Ref<Canvas>& nested : GetComponentsInChildren<Canvas>(Inactive::Include)) {
        if (nested != canvas) SortAbove(*canvas, *nested);
    }
    for (const auto& effect : GetComponentsInChildren<EffectController>(Inactive::Include)) effect->SortOrder();
}

void UIWindow::Describe(Core::TypeBuilder<UIWindow>& type) {
    type.Name("Vek.Stage.UI.UIWindow").Base<EventBehaviour>();
    type.Field("mask", &UIWindow::mask);
    type.Field("close_onclick_mask", &UIWindow::close_onclick_mask);
    type.Field("show_only_last", &UIWindow::show_only_last);
    type.Method("Close", &UIWindow::Close);
    type.Method("OnClickMask", &UIWindow::OnClickMask);
}
REGISTER_TYPE(UIWindow);

}  // namespace Vek::Stage::UI
