#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/scene/behaviour.h"

namespace Tarn::UI {

namespace Tween {
class TweenBase;
}
class UIPool;
class UISorting;

/// A view: the root of a template that is named after the view's class, shown by one of UIController's layers.
///
/// An instance is created once and then reused. Each time it is shown it hears Enable and then the message "OnUISpawn";
/// each time it is hidden or covered, Disable and then "OnUIDespawn". A subclass that overrides OnCreate calls this
/// one.
class UIBehaviour : public Engine::Behaviour {
public:
    /// With any other number, nothing that chooses a layer shows the view.
    enum class UILayer { Menu = 0, Dialog = 1, Tip = 3 };

    /// The template that it was last shown from.
    const Core::Ref<Engine::SceneObject>& Template() const { return template_; }

    /// Its own canvas; unset until it is created.
    const Core::Ref<Engine::Canvas>& Canvas() const { return canvas_; }

    /// The view that was below it when it was last shown; unset for the first of a layer.
    const Core::Ref<UIBehaviour>& Previous() const { return previous_; }

    /// Gives it a canvas and a raycaster, and wires its trigger tweens.
    void OnCreate() override;

    /// The resource path of its template: the class's described name without the namespace.
    virtual std::string UIName() const;

    /// A hook for loading ahead of the first show. The routine calls it and ends a frame later.
    virtual void PreLoad() {}
    virtual Engine::Routine PreLoadAsync();

    /// Shows an instance of the template UIName on `Layer`, which need not be this instance. See UIPool::Show.
    virtual void Show();

    /// Closes whichever view is on top. See UIController::Back.
    virtual void Back();

    virtual void Enable() {}
    virtual void Disable() {}

    /// Has the active UISortings in it follow its canvas. They are collected once, and again when forced.
    void Sort(bool force = false);

    /// Collects the tweens in it that are on active objects and have a trigger: once, and again when forced.
    void CacheTweens(bool force = false);

    static void Describe(Core::TypeBuilder<UIBehaviour>& type);

    UILayer Layer = UILayer::Menu;
    Core::Ref<UIPool> Pool;  ///< The layer that last showed it.

protected:
    /// Lets the pointer events on each collected tween's own object play that tween, for good.
    void InitUITriggerEvent();

private:
    friend class UIPool;

    Core::Ref<Engine::SceneObject> template_;
    Core::Ref<Engine::Canvas> canvas_;
    Core::Ref<UIBehaviour> previous_;
    bool _isTweenCached = false;
    std::vector<Core::Ref<Tween::TweenBase>> _triggerTweens;
    std::optional<std::vector<Core::Ref<UISorting>>> _uiSortings;
};

void Describe(Core::TypeBuilder<UIBehaviour::UILayer>& type);

}  // namespace Tarn::UI
