#pragma once

#include <string_view>
#include <vector>

#include "foundation/pool/pool.h"
#include "ui/views/ui_behaviour.h"

namespace Tarn::UI {

/// One layer of views: a stack of those shown, with the last on top, and a pool of idle ones that is never trimmed.
/// It destroys whatever the scene left below its object. Main thread only.
class UIPool : public Engine::Behaviour {
public:
    /// The canvas of its own object, added when missing. Its sorting layer and order are where the views' start.
    Core::Ref<Engine::Canvas> ThisCanvas();

    int ShowCount() const;

    /// The view that Show showed last. Going back does not change it.
    const Core::Ref<UIBehaviour>& Current() const { return current_; }

    /// Has an idle instance of the template ready. One that is idle already will do.
    /// Like Show, it adds a plain UIBehaviour where there is none, and throws Core::Exception for an absent template.
    void Preload(const Core::Ref<Engine::SceneObject>& asset);
    void Preload(std::string_view path) { Preload(Load(path)); }

    /// Puts an instance of the template on top, even when another instance of it is shown.
    void Show(const Core::Ref<Engine::SceneObject>& asset);
    void Show(std::string_view path) { Show(Load(path)); }

    /// Hides the top view, if there is one, and uncovers the one below.
    void Back();

    /// Goes back until `view` is on top, and tells whether it is. A view that is not shown here empties the layer, and
    /// so does an unset one, which counts as reached.
    bool BackTo(Core::Ref<UIBehaviour> view);

    /// Destroys a view at once, after going back from it if it is on top. An absent one is ignored.
    void Unload(Core::Ref<UIBehaviour> view);

    void OnLoaded() override;
    void OnCreate() override;

    static void Describe(Core::TypeBuilder<UIPool>& type);

    int SortOrderOffset = 20;   ///< Between the sort orders of two visible views.
    bool AllowOverlay = false;  ///< When false, only the top view is active.

    Tarn::Pool::Pool Pool;
    std::vector<Core::Ref<UIBehaviour>> ShowList;  ///< Bottom first, the covered ones included.
    std::vector<Core::Ref<UIBehaviour>> HideList;  ///< Those idle in the pool.

protected:
    /// The built-in template at `path`; unset when there is none.
    static Core::Ref<Engine::SceneObject> Load(std::string_view path);

    /// Spaces the sort orders of the active views, from the layer's own upward.
    void CaculateSortOrder();

private:
    Core::Ref<UIBehaviour> Spawn(const Core::Ref<Engine::SceneObject>& asset);
    Core::Ref<UIBehaviour> Top();
    Core::Ref<UIBehaviour> Below(const Core::Ref<UIBehaviour>& view) const;
    void Unlist(const Core::Ref<UIBehaviour>& view);

    Core::Ref<Engine::Canvas> _thisCanvas;
    Core::Ref<UIBehaviour> current_;
};

}  // namespace Tarn::UI
