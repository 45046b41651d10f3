/*
 * Routes requests to three layers of views, each a pool with its own stack. Going back and asking
 * for the front view both go through FrontLayer, which prefers dialogs to menus and passes over a
 * layer that shows nothing. Preloading works the other way round: the view on the template names
 * the layer, and that pool gets the template. A layer is tested before it is used, so one that is
 * unset is simply skipped.
 */
#include "ui/views/ui_controller.h"

#include "platform/assets/resources.h"
#include "platform/render/camera.h"

namespace Tarn::UI {

using Core::Ref;

Ref<UIBehaviour> UIController::Current() const {
    if (const Ref<UIPool> front = FrontLayer()) return front->Current();
    return Tip ? Tip->Current() : Ref<UIBehaviour>();
}

Ref<UIPool> UIController::PoolOf(UIBehaviour::UILayer layer) const {
    switch (layer) {
        case UIBehaviour::UILayer::Menu: return Menu;
        case UIBehaviour::UILayer::Dialog: return Dialog;
        case UIBehaviour::UILayer::Tip: return Tip;
    }
    return {};
}

void UIController::Preload(const Ref<Engine::SceneObject>& asset) const {
    const Ref<UIBehaviour> view = asset ? asset->GetComponent<UIBehaviour>() : Ref<UIBehaviour>();
    if (!view) return;
    // The layer is read from the template itself, before any instance exists.
    if (const Ref<UIPool> layer = PoolOf(view->Layer)) layer->Preload(asset);
}

void UIController::Preload(std::string_view path) const {
    Preload(Engine::Resources::LoadTemplate(path));
}

void UIController::Back() const {
    if (const Ref<UIPool> front = FrontLayer()) front->Back();
}

void UIController::BackTo(Ref<UIBehaviour> view) const {
    // The menus are touched only when the dialogs did not hold the view. With menus A and B below
    // dialog C, BackTo(A) closes C, misses there, and then closes B.
    const bool reached = Dialog && Dialog->BackTo(view);
    if (!reached && Menu) Menu->BackTo(view);
}

Ref<UIPool> UIController::FrontLayer() const {
    // The order of this list is the precedence. ShowCount leaves destroyed views out, so a layer
    // that lists nothing else is passed over.
    for (const Ref<UIPool>& layer : {Dialog, Menu}) {
        if (layer && layer->ShowCount() > 0) return layer;
    }
    return {};
}

void UIController::Describe(Core::TypeBuilder<UIController>& type) {
    using ByPath = void (UIController::*)(std::string_view) const;
    type.Name("Tarn.UI.UIController").Base<ComponentSingleton>();
    type.Field("UICamera", &UIController::UICamera).Field("EventSystem", &UIController::EventSystem);
    type.Field("Menu", &UIController::Menu).Field("Dialog", &UIController::Dialog).Field("Tip", &UIController::Tip);
    type.Field("DesignSize", &UIController::DesignSize).Field("OnPreload", &UIController::OnPreload);
    type.Field("OnShow", &UIController::OnShow).Field("OnHide", &UIController::OnHide);
    // ByPath picks the overload, as the address of Preload alone would be ambiguous.
    type.Method("Preload", ByPath{&UIController::Preload}, {"path"}).Method("Back", &UIController::Back);
}
REGISTER_TYPE(UIController);

}  // namespace Tarn::UI
