#pragma once

#include "platform/core/event.h"
#include "vek/stage/event_behaviour.h"

namespace Vek::Stage::UI {

class UIManager;

/// Base of the windows that a UIManager shows. Its object lies under the manager's UIRoot, and is inactive whenever it
/// is not the current window.
class UIWindow : public EventBehaviour {
public:
    /// When it opens, after its position and scale have been reset; not when it is merely uncovered.
    virtual void OnShow() {}

    /// Each time it closes: runs `onClose`, then clears ViewData.
    virtual void OnClose();

    /// Each time it becomes the current window.
    virtual void RefreshView() {}

    /// Does nothing unless it is open.
    virtual void Close();

    /// Closes it if `close_onclick_mask` is set. For a template to bind to a click on its backdrop.
    virtual void OnClickMask();

    /// Gives it a canvas of its own at `sortingOrder`, and puts the canvases and effects inside it above that.
    void SortLayer();

    bool mask = false;  ///< Whether the manager's mask is dark behind it, or clear.
    bool close_onclick_mask = true;
    bool show_only_last = false;  ///< It waits until no window is open, and holds back the requests before it.

    Core::Handler<> onClose;
    Core::Value ViewData;  ///< What it is to show; set before it is asked for.

    // Kept by the manager.
    int sortingOrder = 0;
    bool IsShowing = false;  ///< From opening to closing, also while it is covered.
    Core::Ref<UIManager> manager;

    static void Describe(Core::TypeBuilder<UIWindow>& type);

private:
    friend class UIManager;

    bool closing_ = false;
};

}  // namespace Vek::Stage::UI
