#pragma once

#include "ui/views/ui_behaviour.h"

namespace Tarn::UI {

/// Keeps a part of a view, with all the renderers in it, drawn a fixed number of sort orders above the view's canvas.
class UISorting : public Engine::Behaviour {
public:
    /// Joins `view` and takes its order from it. The object gets a canvas and a raycaster if it has none.
    void Sort(UI::UIBehaviour& view);

    /// Sorts within its view, if it has one. It looks for that on and above its object when it knows none, or is
    /// forced.
    void AutoSort(bool force = false);

    /// Sorts an object within the view that it is in now, adding the component when it is missing.
    static void Sort(Engine::SceneObject& object);
    static void Sort(Engine::SceneObject& object, int offset);

    void OnActivate() override { AutoSort(); }

    static void Describe(Core::TypeBuilder<UISorting>& type);

    int OrderInUIBehaviour = 0;
    Core::Ref<UI::UIBehaviour> UIBehaviour;
};

}  // namespace Tarn::UI
