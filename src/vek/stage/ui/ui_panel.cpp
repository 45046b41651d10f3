/*
 * Keeps tabs and pages in step by index. OnCreate collects both lists and hooks each toggle; from
 * then on a page is shown by turning its toggle on, and the toggle's change event calls ShowPage,
 * which switches the page object and records the index. OnActivate refreshes which tabs can be
 * clicked, and OnBegin turns on the first open tab if nothing has been shown by then.
 */
#include "vek/stage/ui/ui_panel.h"

#include <iterator>

namespace Vek::Stage::UI {

using namespace Engine;

int UIPanel::GetIndexByName(const std::string& name) const {
    for (int index = 0; index < std::ssize(panels); ++index) {
        if (panels[index]->Owner().Name() == name) return index;
    }
    return -1;
}

Ref<SceneObject> UIPanel::GetPanel(const std::string& name) const {
    const int index = GetIndexByName(name);
    return index < 0 ? nullptr : &panels[index]->Owner();
}

// Only turns the toggle on; the page follows through onValueChanged. The range check also takes in
// the -1 that GetIndexByName gives for an unknown name.
void UIPanel::SetChildPanel(int id) {
    if (id >= 0 && id < std::ssize(toggles) && IsChildOpen(id)) toggles[id]->SetOn(true);
}

void UIPanel::SetChildPanel(const std::string& name) {
    SetChildPanel(GetIndexByName(name));
}

void UIPanel::UpdateToogleState() {
    for (int index = 0; index < std::ssize(toggles); ++index) toggles[index]->SetInteractable(IsChildOpen(index));
}

void UIPanel::OnCreate() {
    UIWindow::OnCreate();
    const Ref<ToggleGroup> group = Owner().AddComponent<ToggleGroup>();
    panels = panelRoot->Children();
    for (const Ref<Transform>& page : panels) page->Owner().SetActive(false);
    toggles = toggleRoot->GetComponentsInChildren<Toggle>();
    for (const Ref<Toggle>& toggle : toggles) {
        // Switched off before the handler is added, so this reset does not reach ShowPage for this
        // toggle.
        toggle->SetOn(false);
        toggle->SetGroup(group);
        // The place is read at each change, not stored, and has to agree with the toggle's index
        // in `toggles`, which SetChildPanel uses.
        toggle->onValueChanged.Add(this,
                                   [this, toggle](bool on) { ShowPage(toggle->GetTransform().PlaceInParent(), on); });
    }
}

void UIPanel::OnActivate() {
    UIWindow::OnActivate();
    UpdateToogleState();
}

void UIPanel::OnBegin() {
    UIWindow::OnBegin();
    if (currentChildIndex_ >= 0) return;
    for (int index = 0; index < std::ssize(toggles); ++index) {
        if (!IsChildOpen(index)) continue;
        SetChildPanel(index);
        return;
    }
}

void UIPanel::ShowPage(int index, bool shown) {
    // A toggle beyond the last page shows nothing and leaves the current index alone.
    if (index >= std::ssize(panels)) return;
    panels[index]->Owner().SetActive(shown);
    // Hiding a page keeps the index, so the off event of the old tab cannot undo the on event of
    // the new one, whichever comes first.
    if (shown) currentChildIndex_ = index;
}

void UIPanel::Describe(Core::TypeBuilder<UIPanel>& type) {
    type.Name("Vek.Stage.UI.UIPanel").Base<UIWindow>();
    type.Field("panelRoot", &UIPanel::panelRoot);
    type.Field("toggleRoot", &UIPanel::toggleRoot);
    type.Method("SetChildPanel", static_cast<void (UIPanel::*)(int)>(&UIPanel::SetChildPanel), {"id"});
}
REGISTER_TYPE(UIPanel);

}  // namespace Vek::Stage::UI
