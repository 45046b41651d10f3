#pragma once

#include <string>
#include <vector>

#include "platform/canvas/toggle.h"
#include "vek/stage/ui/ui_window.h"

namespace Vek::Stage::UI {

/// A window with tabs. Each toggle shows the page whose index is its own place among its siblings. It starts on the
/// first tab that is open, unless one is chosen before its first frame.
class UIPanel : public UIWindow {
public:
    /// The index of the first page with that name, or -1.
    int GetIndexByName(const std::string& name) const;

    /// Unset when there is no such page.
    Core::Ref<Engine::SceneObject> GetPanel(const std::string& name) const;

    /// Switches to a tab, if there is such a one and it is open.
    void SetChildPanel(int id);
    void SetChildPanel(const std::string& name);

    /// The page shown last; -1 before the first.
    int CurrentChildIndex() const { return currentChildIndex_; }

    Core::Ref<Engine::Transform> panelRoot;   ///< Its children are the pages.
    Core::Ref<Engine::Transform> toggleRoot;  ///< The tabs are the toggles on and below it.

    static void Describe(Core::TypeBuilder<UIPanel>& type);

protected:
    /// Whether the player may go to that tab.
    virtual bool IsChildOpen(int /*index*/) const { return true; }

    /// Makes just the open tabs interactable. Runs on each activation.
    virtual void UpdateToogleState();

    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;

    std::vector<Core::Ref<Engine::Toggle>> toggles;
    std::vector<Core::Ref<Engine::Transform>> panels;

private:
    void ShowPage(int index, bool shown);

    int currentChildIndex_ = -1;
};

}  // namespace Vek::Stage::UI
