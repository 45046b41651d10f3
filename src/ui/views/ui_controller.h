#pragma once

#include <string_view>

#include "foundation/components/component_singleton.h"
#include "platform/canvas/ui_events.h"
#include "platform/scene/bound_event.h"
#include "ui/views/ui_pool.h"

namespace Tarn::UI {

/// The root of the view stack, with its three layers. The scene sets them, and gives their canvases rising sort orders.
/// One that Ins had to create has no layers, and does nothing.
class UIController : public ComponentSingleton<UIController> {
public:
    using ViewEvent = Engine::BoundEvent<Core::Ref<UIBehaviour>>;
    using OnPreloadEvent = ViewEvent;
    using OnShowEvent = ViewEvent;
    using OnHideEvent = ViewEvent;

    float DesignWidth() const { return DesignSize.x; }
    float DesignHeight() const { return DesignSize.y; }

    /// The Current of the dialogs if any is shown, else of the menus if any is shown, else of the tips.
    Core::Ref<UIBehaviour> Current() const;

    /// Unset for a number that is no layer.
    Core::Ref<UIPool> PoolOf(UIBehaviour::UILayer layer) const;

    /// Preloads a template on the layer that its view names. One that is absent, or has no view, is ignored.
    void Preload(const Core::Ref<Engine::SceneObject>& asset) const;
    void Preload(std::string_view path) const;

    /// Closes the top dialog, or without one the top menu. Tips stay.
    void Back() const;

    /// Closes dialogs, and then menus, until `view` is on top. One that neither layer shows empties both.
    void BackTo(Core::Ref<UIBehaviour> view) const;

    static void Describe(Core::TypeBuilder<UIController>& type);

    Core::Ref<Engine::Camera> UICamera;  ///< These two are held for the controller's users.
    Core::Ref<Engine::UiEvents> EventSystem;
    Core::Ref<UIPool> Menu;
    Core::Ref<UIPool> Dialog;
    Core::Ref<UIPool> Tip;
    Engine::Vector2 DesignSize;  ///< The screen size that the views were designed for.
    OnPreloadEvent OnPreload;
    OnShowEvent OnShow;  ///< Also when a view is uncovered.
    OnHideEvent OnHide;  ///< Also when a view is covered.

private:
    /// The layer that Back closes a view of; unset when there is none.
    Core::Ref<UIPool> FrontLayer() const;
};

}  // namespace Tarn::UI
