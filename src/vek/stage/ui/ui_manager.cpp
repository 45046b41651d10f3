/*
 * Shows windows one at a time from a stack. ShowView only queues a request in waiting_; OnFrame
 * takes one per frame and passes it through OpenWindow to SetCurrentWin, which swaps the active
 * window, then sorts the layers and places the mask. CloseView takes a window out of opening_, and
 * UncoverTop brings back the next one or, when none is left, runs the queued actions. Window hooks
 * can call back into the manager at almost any step, so current_ is compared again after them.
 */
#include "vek/stage/ui/ui_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "vek/scoped_flag.h"

namespace Vek::Stage::UI {

using namespace Engine;

namespace {

constexpr int kOrderPerWindow = 100;
// Has to stay below kOrderPerWindow, so that the mask lies above the next window down: with
// windows at 200 and 300 it is at 290.
constexpr int kMaskBelowWindow = 10;
constexpr float kMaskAlpha = 0.7F;

/// Tells whether it was in the list before.
bool MoveToEnd(std::vector<Ref<UIWindow>>& list, Ref<UIWindow> window) {
    // `window` is taken by value, since a reference into `list` could change its meaning during
    // the erase. Erasing first also keeps each window in the list once.
    const bool known = std::erase(list, window) > 0;
    list.push_back(window);
    return known;
}

}  // namespace

void UIManager::ShowView(const Ref<UIWindow>& window) {
    if (window) MoveToEnd(waiting_, window);
}

void UIManager::OnFrame() {
    // Catches a current window that was destroyed without CloseView.
    if (current_.IsDestroyed()) UncoverTop();
    ForgetDestroyed();
    if (waiting_.empty()) return;
    const Ref<UIWindow> window = waiting_.back();
    // Such a window stays last in waiting_ and holds back the earlier requests until no window is
    // open; a later request still goes ahead of it.
    if (window->show_only_last && !opening_.empty()) return;
    waiting_.pop_back();
    OpenWindow(window);
}

void UIManager::OpenWindow(const Ref<UIWindow>& window) {
    SetCurrentWin(window, !MoveToEnd(opening_, window));
}

// Any of the window's hooks may close it, which leaves everything in place for another window or for none.
void UIManager::SetCurrentWin(const Ref<UIWindow>& window, bool isInit) {
    if (window == current_) return;
    if (current_) current_->Owner().SetActive(false);
    // Set before the hooks run, so that they find this window as the current one and can close it.
    current_ = window;
    window->manager = this;
    // Activated first: its activation hook sees IsShowing as it was, false for a window that opens.
    window->Owner().SetActive(true);
    if (window && current_ == window) {
        window->IsShowing = true;
        Present(*window, isInit);
    }
    if (!window || current_ != window) return;
    SortWindowLayer();
    PlaceMask(*window);
}

void UIManager::Present(UIWindow& window, bool isInit) {
    try {
        if (isInit) {
            window.GetTransform().SetLocalPosition({});
            window.GetTransform().SetLocalScale(Vector3::One());
            window.OnShow();
        }
        // OnShow may have closed the window. If it throws, the refresh is skipped too, but
        // SetCurrentWin still goes on to sorting and the mask.
        if (current_ == &window) window.RefreshView();
    } catch (...) {
        Core::Log::Error(Core::ErrorText(std::current_exception()));
    }
}

void UIManager::SortWindowLayer() {
    ForgetDestroyed();
    int order = UIRoot->SortingOrder();
    for (const Ref<UIWindow>& window : opening_) {
        order += kOrderPerWindow;
        // Only windows whose order changes are told. If the middle one of three at 100, 200 and
        // 300 has closed, the next sort moves the top one to 200 and leaves the first alone.
        if (std::exchange(window->sortingOrder, order) != order) window->SortLayer();
    }
}

void UIManager::PlaceMask(const UIWindow& window) const {
    mask->Owner().SetActive(true);
    // Without `mask` the backdrop turns fully transparent but stays active, so it still keeps the
    // pointer from what lies below.
    mask->SetColor(Color::Black().WithAlpha(window.mask ? kMaskAlpha : 0));
    mask->GetComponent<Canvas>()->SetSortingOrder(window.sortingOrder - kMaskBelowWindow);
}

void UIManager::CloseView(const Ref<UIWindow>& window) {
    const Ref<UIWindow> closed = window;  // The argument may be CurrentWindow, which is about to change.
    if (!closed || closed->closing_ || std::ranges::find(opening_, closed) == opening_.end()) return;
    {
        const ScopedFlag closing(closed->closing_);
        closed->OnClose();
    }
    // Reached only when OnClose returns; if it throws, the window stays on the stack.
    std::erase(opening_, closed);
    // Deactivated first: its deactivation hook still sees it showing.
    if (closed) closed->Owner().SetActive(false);
    if (closed) closed->IsShowing = false;
    // Closing a window further down leaves the current one as it is.
    if (current_ == closed) UncoverTop();
}

void UIManager::UncoverTop() {
    ForgetDestroyed();
    if (!opening_.empty()) {
        // Passed as a copy, because a hook that closes the window removes this very element from
        // opening_.
        SetCurrentWin(Ref(opening_.back()), false);
        return;
    }
    // Cleared before the actions run, so that they see no current window.
    current_ = nullptr;
    mask->Owner().SetActive(false);
    // Those that the actions queue are for the next time.
    for (std::size_t due = mainUIActions_.size(); due > 0 && !mainUIActions_.empty(); --due) FireAction();
}

void UIManager::ForgetDestroyed() {
    // A reference to a destroyed object compares equal to nullptr, which is what this relies on.
    std::erase(waiting_, nullptr);
    std::erase(opening_, nullptr);
}

void UIManager::Back() {
    CloseView(Ref(current_));
}

void UIManager::AddActionOnBackMainUI(Core::Handler<> action) {
    mainUIActions_.push_back(std::move(action));
}

void UIManager::FireAction() {
    // Taken off the queue before the call, so an action runs once even if it throws or queues
    // another.
    const Core::Handler<> action = std::move(mainUIActions_.front());
    mainUIActions_.pop_front();
    action();
}

void UIManager::Describe(Core::TypeBuilder<UIManager>& type) {
    type.Name("Vek.Stage.UI.UIManager").Base<EventBehaviour>();
    type.Field("mask", &UIManager::mask);
    type.Field("UIRoot", &UIManager::UIRoot);
    type.Method("ShowView", &UIManager::ShowView, {"window"});
    type.Method("CloseView", &UIManager::CloseView, {"window"});
    type.Method("Back", &UIManager::Back);
}
REGISTER_TYPE(UIManager);

}  // namespace Vek::Stage::UI
