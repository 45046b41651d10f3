/*
 * Gives a part of a view its own canvas, and sets that and the renderers below it to the view's
 * order plus an offset. AutoSort finds the view and leaves the work to Sort. The static forms
 * force a new search, so an object that was moved joins the view it is in now.
 */
#include "ui/views/ui_sorting.h"

#include "foundation/util/scene_object_extension.h"
#include "platform/core/number.h"
#include "platform/render/renderer.h"

namespace Tarn::UI {

void UISorting::Sort(UI::UIBehaviour& view) {
    // Kept even when the canvas is not there yet, so a later AutoSort need not search.
    UIBehaviour = view;

    // A view that is not created yet sorts its parts when it is shown.
    if (!view.Canvas()) return;
    const Engine::SortingLayer layer = view.Canvas()->GetSortingLayer();
    // A view at 120 with an offset of 5 gives 125. That stays below the next view at 140 only
    // while the offset is smaller than the layer's SortOrderOffset.
    const int order = Core::Number::WrapAdd(view.Canvas()->SortingOrder(), OrderInUIBehaviour);

    Engine::Canvas& canvas = *Owner().GetOrAddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(layer);
    canvas.SetSortingOrder(order);
    Owner().GetOrAddComponent<Engine::CanvasRaycaster>();
    // Inactive renderers are included, so they have the right order when they are switched on
    // later.
    for (const auto& renderer : GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) {
        renderer->sortingLayer = layer;
        renderer->sortingOrder = order;
    }
}

void UISorting::AutoSort(bool force) {
    if (force || !UIBehaviour)
        UIBehaviour = Util::SceneObjectExtension::FindComponentInParents<UI::UIBehaviour>(Owner());
    if (UIBehaviour) Sort(*UIBehaviour);
}

void UISorting::Sort(Engine::SceneObject& object) {
    object.GetOrAddComponent<UISorting>()->AutoSort(true);
}

void UISorting::Sort(Engine::SceneObject& object, int offset) {
    object.GetOrAddComponent<UISorting>()->OrderInUIBehaviour = offset;
    Sort(object);
}

void UISorting::Describe(Core::TypeBuilder<UISorting>& type) {
    type.Name("Tarn.UI.UISorting").Base<Behaviour>();
    type.Field("OrderInUIBehaviour", &UISorting::OrderInUIBehaviour).Field("UIBehaviour", &UISorting::UIBehaviour);
}
REGISTER_TYPE(UISorting);

}  // namespace Tarn::UI
