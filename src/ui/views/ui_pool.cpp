/*
 * Keeps one layer of views as a stack on top of an instance pool. Show takes an instance, appends
 * it to ShowList and covers the view before it unless overlays are allowed; Back undoes this and
 * moves the view to HideList. Both then deal out the sort orders again. Announcements can run
 * listeners that call back into the layer, so the lists are brought up to date before each one,
 * and what was read earlier is checked again after it.
 */
#include "ui/views/ui_pool.h"

#include <algorithm>

#include "foundation/util/transform_extension.h"
#include "platform/assets/resources.h"
#include "platform/core/number.h"
#include "ui/views/ui_controller.h"

namespace Tarn::UI {
namespace {

using Core::Ref;
using Engine::SceneObject;

void Raise(UIController::ViewEvent UIController::*event, UIBehaviour& view) {
    if (const Ref<UIController> controller = UIController::Ins()) ((*controller).*event).Raise(view);
}

void AnnounceShown(UIBehaviour& view) {
    view.Owner().Send("OnUISpawn");
    Raise(&UIController::OnShow, view);
}

void AnnounceHidden(UIBehaviour& view) {
    view.Owner().Send("OnUIDespawn");
    Raise(&UIController::OnHide, view);
}

// The view keeps its place in ShowList and is not given back to the pool, so Uncover can bring
// back the same instance.
void Cover(UIBehaviour& view) {
    view.Owner().SetActive(false);
    view.Disable();
    AnnounceHidden(view);
}

void Uncover(UIBehaviour& view) {
    view.Owner().SetActive(true);
    view.Enable();
    AnnounceShown(view);
}

}  // namespace

void UIPool::OnLoaded() {
    // Instances live below the layer's own object, which is why OnCreate has to tell them from
    // what the scene left there.
    Pool.Parent = GetTransform();
}

void UIPool::OnCreate() {
    // A hook that ran earlier in the scene may have shown a view already.
    for (const Ref<Engine::Transform>& child : GetTransform().Children()) {
        if (!Pool.Contains(child->Owner())) Engine::Destroy(child->Owner());
    }
}

Ref<Engine::Canvas> UIPool::ThisCanvas() {
    if (!_thisCanvas) _thisCanvas = Owner().GetOrAddComponent<Engine::Canvas>();
    return _thisCanvas;
}

int UIPool::ShowCount() const {
    // A view destroyed elsewhere stays listed as null until Top or Unlist clears it, so five
    // entries with two nulls count as 3.
    return static_cast<int>(std::ssize(ShowList) - std::count(ShowList.begin(), ShowList.end(), nullptr));
}

void UIPool::Preload(const Ref<SceneObject>& asset) {
    UIBehaviour& view = *Spawn(asset);
    Util::TransformExtension::ResetLocal(view.GetTransform());
    Pool.Despawn(view.Owner());
    // Spawn took a reused instance off this list, so adding it here cannot list it twice.
    HideList.emplace_back(view);
    Raise(&UIController::OnPreload, view);
}

void UIPool::Show(const Ref<SceneObject>& asset) {
    UIBehaviour& view = *Spawn(asset);
    // Listed before it is enabled and announced, so that a listener already finds it in the stack.
    ShowList.emplace_back(view);
    view.Enable();
    view.template_ = asset;
    view.Owner().SetName(asset->Name());
    Util::TransformExtension::ResetLocal(view.GetTransform());
    view.Pool = this;
    AnnounceShown(view);

    current_ = view;
    // Searched by place rather than taken as the last but one, since a listener of the
    // announcement may have put another view on top by now.
    view.previous_ = Below(view);
    // Comes after the new view was announced, so listeners hear OnShow for the new one before
    // OnHide for the old.
    if (!AllowOverlay && view.previous_) Cover(*view.previous_);
    CaculateSortOrder();
}

void UIPool::Back() {
    if (!Top()) return;
    UIBehaviour& view = *Top();
    view.Disable();
    Pool.Despawn(view.Owner());
    Unlist(view);
    HideList.emplace_back(view);

    // A listener may show another view, which then stays on top of a covered one.
    const Ref<UIBehaviour> below = Top();
    AnnounceHidden(view);
    // With A, B and C stacked, a listener that goes back while C is being hidden closes B and
    // uncovers A. B is then no longer on top, and this outer call leaves it alone.
    if (!AllowOverlay && below && below == Top()) Uncover(*below);
    CaculateSortOrder();
}

// Each step is a full Back. Going from C to A in a stack of A, B and C without overlays uncovers
// and announces B before closing it.
bool UIPool::BackTo(Ref<UIBehaviour> view) {
    while (Top() && Top() != view) Back();
    return Top() == view;
}

void UIPool::Unload(Ref<UIBehaviour> view) {
    if (!view) return;
    SceneObject& object = view->Owner();
    // Going back first uncovers the view below. It also moves this one to HideList, from where
    // Unlist then removes it; a covered view is removed from ShowList instead.
    if (view == Top()) Back();
    Unlist(view);
    Pool.Despawn(object);

    // Until the end of the frame the pool could hand it out again.
    Engine::DestroyNow(object);
    CaculateSortOrder();
}

Ref<SceneObject> UIPool::Load(std::string_view path) {
    return Engine::Resources::LoadTemplate(path);
}

void UIPool::CaculateSortOrder() {
    int order = ThisCanvas()->SortingOrder();
    for (const Ref<UIBehaviour>& view : ShowList) {
        // A skipped view uses up no order. With the layer at 100 and an offset of 20, three active
        // views get 100, 120 and 140, and a covered one among them would leave no gap.
        if (!view || !view->Owner().IsSwitchedOn() || !view->Canvas()) continue;
        view->Canvas()->SetOverrideSorting(true);
        view->Canvas()->SetSortingLayer(ThisCanvas()->GetSortingLayer());
        view->Canvas()->SetSortingOrder(order);
        // Must follow SetSortingOrder, because UISorting works out the order of a part from the
        // view's canvas.
        view->Sort(true);
        order = Core::Number::WrapAdd(order, SortOrderOffset);
    }
}

Ref<UIBehaviour> UIPool::Spawn(const Ref<SceneObject>& asset) {
    const Ref<UIBehaviour> view = Pool.Spawn(asset)->GetOrAddComponent<UIBehaviour>();
    // A reused instance may still be in HideList. Removing it here keeps a view from being listed
    // as idle and shown at once.
    Unlist(view);
    return view;
}

Ref<UIBehaviour> UIPool::Top() {
    // Clears destroyed views first, so that back() is a live one and an empty result means that
    // nothing is shown.
    std::erase(ShowList, nullptr);
    return ShowList.empty() ? Ref<UIBehaviour>() : ShowList.back();
}

Ref<UIBehaviour> UIPool::Below(const Ref<UIBehaviour>& view) const {
    const auto place = std::find(ShowList.begin(), ShowList.end(), view);
    // The bottom view has nothing below it, and one that is not listed has no place to step back
    // from; both give an unset result.
    return place == ShowList.begin() || place == ShowList.end() ? Ref<UIBehaviour>() : *std::prev(place);
}

/// Views that were destroyed behind the layer's back go with it.
void UIPool::Unlist(const Ref<UIBehaviour>& view) {
    const auto goes = [&](const Ref<UIBehaviour>& listed) { return !listed || listed == view; };
    std::erase_if(ShowList, goes);
    std::erase_if(HideList, goes);
}

void UIPool::Describe(Core::TypeBuilder<UIPool>& type) {
    using ByPath = void (UIPool::*)(std::string_view);
    type.Name("Tarn.UI.UIPool").Base<Behaviour>();
    type.Field("SortOrderOffset", &UIPool::SortOrderOffset).Field("AllowOverlay", &UIPool::AllowOverlay);
    type.Method("Preload", ByPath{&UIPool::Preload}, {"path"}).Method("Show", ByPath{&UIPool::Show}, {"path"});
    type.Method("Back", &UIPool::Back);
}
REGISTER_TYPE(UIPool);

}  // namespace Tarn::UI
