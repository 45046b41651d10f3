#pragma once

#include <deque>
#include <vector>

#include "platform/canvas/image.h"
#include "vek/stage/ui/ui_window.h"

namespace Vek::Stage::UI {

/// A stack of windows of which only the top one, the current window, is active. It neither creates nor destroys them.
///
/// Open windows are sorted 100, 200 and so on above UIRoot, and the mask lies 10 below the current one.
class UIManager : public EventBehaviour {
public:
    /// Asks for a window. One opens per frame, the latest request first; so of two asked for in one frame, the earlier
    /// ends on top. A window that is already open comes to the top without OnShow. An absent one is ignored.
    virtual void ShowView(const Core::Ref<UIWindow>& window);

    /// Runs the window's OnClose and deactivates it, uncovering the one below. Does nothing unless it is open, nor from
    /// inside its own OnClose.
    virtual void CloseView(const Core::Ref<UIWindow>& window);

    /// Closes the current window.
    virtual void Back();

    /// Unset while none is open.
    const Core::Ref<UIWindow>& CurrentWindow() const { return current_; }

    /// Queues an action to run once, the next time that the last open window closes.
    void AddActionOnBackMainUI(Core::Handler<> action);

    /// The backdrop that dims what is under the current window and keeps the pointer from it. Its object needs a canvas
    /// that overrides sorting.
    Core::Ref<Engine::Image> mask;
    Core::Ref<Engine::Canvas> UIRoot;

    static void Describe(Core::TypeBuilder<UIManager>& type);

protected:
    void OnFrame() override;

    /// Puts the window on top of the stack and makes it current.
    virtual void OpenWindow(const Core::Ref<UIWindow>& window);

    /// `isInit` tells that it was not open before. An exception from the window's hooks is logged and changes nothing.
    virtual void SetCurrentWin(const Core::Ref<UIWindow>& window, bool isInit);

private:
    void Present(UIWindow& window, bool isInit);
    void SortWindowLayer();
    void PlaceMask(const UIWindow& window) const;
    void UncoverTop();
    void ForgetDestroyed();
    void FireAction();

    Core::Ref<UIWindow> current_;
    std::vector<Core::Ref<UIWindow>> waiting_;
    std::vector<Core::Ref<UIWindow>> opening_;  ///< Bottom first.
    std::deque<Core::Handler<>> mainUIActions_;
};

}  // namespace Vek::Stage::UI
