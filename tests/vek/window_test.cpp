/*
 * Checks the window stack of the UI manager through a real scene with a canvas, a clickable
 * background and a mask. Windows are built from YAML and start inactive; ShowView only files a
 * request, and a later frame opens the window. Hooks and activations are noted in two global
 * strings, which tests compare with the expected order. Other tests look at sorting orders,
 * screenshots and simulated clicks, including buttons and tabbed panels inside windows.
 */
#include "platform/assets/resources.h"
#include "platform/canvas/button.h"
#include "platform/host/system.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "vek/stage/effect_controller.h"
#include "vek/stage/ui/ui_manager.h"
#include "vek/stage/ui/ui_panel.h"

namespace {

using namespace Engine;
using namespace Vek::Stage::UI;
using testing::ElementsAre;
using Testing::LooksLike;

// Global because windows are created from assets and have no link to the test. It outlives a test,
// so the fixture clears it.
std::string hooks;
std::string activity;  ///< Each activation and deactivation, with what IsShowing read then.

struct NotingWindow : UIWindow {
    void OnActivate() override {
        UIWindow::OnActivate();
        activity += " on" + Owner().Name() + (IsShowing ? "1" : "0");
    }
    void OnDeactivate() override {
        UIWindow::OnDeactivate();
        activity += " off" + Owner().Name() + (IsShowing ? "1" : "0");
    }
    void OnShow() override {
        hooks += " show" + Owner().Name();
        onShow();
    }
    void RefreshView() override {
        hooks += " refresh" + Owner().Name();
        onRefresh();
    }
    void OnClose() override {
        // Noted before the base call, so that whatever onClose adds comes after it, as in "
        // closeB7".
        hooks += " close" + Owner().Name();
        UIWindow::OnClose();
    }

    Core::Handler<> onShow;
    Core::Handler<> onRefresh;

    static void Describe(Core::TypeBuilder<NotingWindow>& type) { type.Name("Tests.NotingWindow").Base<UIWindow>(); }
};
REGISTER_TYPE(NotingWindow);

struct LockedFirstTab : UIPanel {
    // Locks the tab at index 0, whatever its toggle says.
    bool IsChildOpen(int index) const override { return index > 0; }

    static void Describe(Core::TypeBuilder<LockedFirstTab>& type) { type.Name("Tests.LockedFirstTab").Base<UIPanel>(); }
};
REGISTER_TYPE(LockedFirstTab);

class WindowTest : public Testing::EngineTest {
protected:
    WindowTest() {
        // The button's highlight is white so that hovering does not tint the background, whose
        // colour a screenshot test reads. The mask starts inactive, as no window is open yet.
        LoadSceneText(R"(
objects:
  - name: Root
    components: [Canvas, CanvasRaycaster, UIManager: {UIRoot: $self, mask: $mask}]
    children:
      - {name: Scene, components: [UiRect: {stretch: true}, Image, Button: {colors: {highlighted: "#fff"}}]}
      - id: mask
        active: false
        components: [UiRect: {stretch: true}, Canvas: {overrideSorting: true}, Image]
)");
        manager = Find<UIManager>("Root");
        hooks.clear();
    }

    Ref<SceneObject> Add(const std::string& name, const std::string& keys) {
        // Inactive from the start, so that a window's first activation comes from the manager. The
        // keys are appended as block YAML and need an indent of two spaces.
        WriteAsset(name + ".yaml", "object:\n  active: false\n" + keys);
        const Ref<SceneObject> object = Clone(Resources::LoadTemplate(name), manager->GetTransform());
        // Drops the "(Clone)" suffix, since lookups and noted hooks use the plain name.
        object->SetName(name);
        return object;
    }
    Ref<NotingWindow> Window(const std::string& name, const std::string& children = "[]") {
        return Add(name, "  components: [UiRect, NotingWindow]\n  children: " + children)->GetComponent<NotingWindow>();
    }
    // The request is carried out only in a frame, so one step is needed before the window counts
    // as open. With several requests waiting, each needs its own frame.
    void Open(const Ref<UIWindow>& window) {
        manager->ShowView(window);
        Step();
    }
    static void Click(const std::string& name) { Testing::Player::Click(Centre(name)); }
    static Vector2 Centre(const std::string& name) {
        return FindObject(name)->GetComponent<UiRect>()->ScreenPosition({});
    }
    static std::string TakeHooks() { return std::exchange(hooks, ""); }
    int MaskOrder() const { return manager->mask->GetComponent<Canvas>()->SortingOrder(); }
    bool IsMasked() const { return manager->mask->Owner().IsActive(); }

    Ref<UIManager> manager;
};

TEST_F(WindowTest, OneOpensPerFrameTheLatestRequestFirst) {
    const auto a = Window("A"), b = Window("B"), c = Window("C");
    // The empty request is skipped, and the second one for C moves it to the end. Taken from the
    // latest back, the windows open as C, B, A, one per frame.
    for (const auto& window : {c, a, {}, b, c}) manager->ShowView(window);
    EXPECT_EQ(TakeHooks(), "");
    Step();
    EXPECT_EQ(TakeHooks(), " showC refreshC");
    Step(3);
    EXPECT_EQ(TakeHooks(), " showB refreshB showA refreshA");
    EXPECT_EQ(manager->CurrentWindow(), a);
    // A covered window is inactive but still counts as showing.
    EXPECT_TRUE(c->IsShowing && !c->Owner().IsActive());
    // Windows lie 100 apart from the bottom up, and the mask lies 10 below the top one: 300 - 10 =
    // 290.
    EXPECT_THAT((std::vector{c->sortingOrder, b->sortingOrder, a->sortingOrder, MaskOrder()}),
                ElementsAre(100, 200, 300, 290));

    // A is already on top, so nothing is called. C is brought up from below with a refresh but no
    // second show, and the others move down to 100 and 200.
    Open(a);
    Open(c);
    EXPECT_EQ(TakeHooks(), " refreshC");
    EXPECT_THAT((std::vector{b->sortingOrder, a->sortingOrder, c->sortingOrder}), ElementsAre(100, 200, 300));
}

TEST_F(WindowTest, ClosingUncoversTheWindowBelowAndAtLastTheScene) {
    const auto a = Window("A"), b = Window("B"), c = Window("C");
    b->mask = true;
    for (const auto& window : {a, b, c}) Open(window);
    manager->AddActionOnBackMainUI([] { hooks += " main"; });
    TakeHooks();

    a->Close();
    // Closing a closed window does nothing, so "closeA" appears once.
    a->Close();
    // Closing a covered window leaves the top one's order alone. B is renumbered to 100 when C
    // closes and uncovers it, which puts the mask at 90.
    EXPECT_EQ(c->sortingOrder, 300);
    manager->Back();
    EXPECT_EQ(TakeHooks(), " closeA closeC refreshB");
    EXPECT_EQ(MaskOrder(), 90);
    EXPECT_EQ(manager->mask->Alpha(), 0.7F);

    b->ViewData = 7;
    // The data must still be readable in onClose; it is emptied afterwards.
    b->onClose = [&] { hooks += std::to_string(b->ViewData.As<int>()); };
    // A scale of zero stands for whatever a window may have been left with; opening it again has
    // to restore a scale of one.
    b->GetTransform().SetLocalScale({});
    b->OnClickMask();
    // Between them the two calls close B once, and " main" follows once, when no window is left.
    manager->Back();
    EXPECT_EQ(TakeHooks(), " closeB7 main");
    EXPECT_TRUE(b->ViewData.IsNull());
    EXPECT_FALSE(b->IsShowing || IsMasked() || manager->CurrentWindow());

    Open(b);
    EXPECT_EQ(TakeHooks(), " showB refreshB");
    EXPECT_EQ(b->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(WindowTest, AWindowIsActiveBeforeItShowsAndInactiveBeforeItStops) {
    const auto a = Window("A"), b = Window("B");
    // The digit is IsShowing at that moment. It is 0 on first activation, as showing is set later,
    // and 1 on deactivation, even when closing. A covered window stays at 1 throughout.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { Open(a); }, " onA0"},
        {[&] { Open(b); }, " offA1 onB0"},
        {[&] { manager->Back(); }, " offB1 onA1"},
        {[&] { a->Close(); }, " offA1"},
    };
    for (const auto& [step, expected] : steps) {
        activity.clear();
        step();
        EXPECT_EQ(activity, expected);
    }
    EXPECT_FALSE(a->IsShowing || b->IsShowing);
}

TEST_F(WindowTest, AWindowThatOpensAloneHoldsBackEarlierRequestsOnly) {
    const auto first = Window("First"), early = Window("Early"), alone = Window("Alone"), late = Window("Late");
    alone->show_only_last = true;
    Open(first);
    for (const auto& window : {early, alone, late}) manager->ShowView(window);
    // Late was requested after Alone and opens at once. Alone waits until no window is open, and
    // Early, requested before it, waits behind it even with frames to spare.
    Step(4);
    EXPECT_EQ(manager->CurrentWindow(), late);
    manager->Back();
    manager->Back();
    // Both open windows are closed now, so Alone opens in this frame, and Early on top of it in
    // the next.
    Step();
    EXPECT_EQ(manager->CurrentWindow(), alone);
    Step();
    EXPECT_EQ(manager->CurrentWindow(), early);
}

TEST_F(WindowTest, AWindowMayCloseItselfFromAnyHook) {
    const auto a = Window("A");
    const Core::Handler<> close = [&] { a->Close(); };
    // Closing again from within onClose must not start a second close, so "closeA" appears only
    // once.
    a->onClose = close;
    a->onRefresh = close;
    Open(a);
    EXPECT_EQ(TakeHooks(), " showA refreshA closeA");
    a->onShow = close;
    Open(a);
    // A window closed while showing is not refreshed any more.
    EXPECT_EQ(TakeHooks(), " showA closeA");
    EXPECT_FALSE(a->IsShowing || IsMasked() || manager->CurrentWindow());

    const auto below = Window("B");
    Open(below);
    Open(a);
    EXPECT_EQ(manager->CurrentWindow(), below);
    // B is back on top at 100, so the mask must return to 90 after A opened and closed above it.
    EXPECT_EQ(MaskOrder(), 90);
}

TEST_F(WindowTest, AFailingHookOrADestroyedWindowLeavesTheStackWorking) {
    const auto a = Window("A"), b = Window("B"), c = Window("C");
    a->onShow = [] { throw Core::IoError("no picture"); };
    Open(a);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("no picture"));
    // The hook's exception is logged, but the window stays open at 100 with the mask below it.
    EXPECT_EQ(MaskOrder(), 90);

    Open(b);
    manager->ShowView(c);
    // B is destroyed while open and C while its request waits. The next frame must drop both and
    // come back to A.
    DestroyNow(b->Owner());
    DestroyNow(c->Owner());
    Step();
    EXPECT_EQ(manager->CurrentWindow(), a);
}

TEST_F(WindowTest, CanvasesAndEffectsInsideAWindowFollowItsOrder) {
    const auto a = Window("A", R"([{name: Plain, components: [Canvas: {sortingOrder: 5}]},
      {name: Placed, components: [Canvas: {overrideSorting: true}, CanvasOrderComponent]},
      {name: Effect, components: [EffectController: {Duration: 0}, ParticleSystem]}])");
    const auto orders = [&] {
        return std::vector{Find<Canvas>("Plain")->SortingOrder(), Find<Canvas>("Placed")->SortingOrder(),
                           Find<Renderer>("Effect")->sortingOrder};
    };
    Open(a);
    // A lies at 100. The plain canvas adds its own 5 to that, while the placed canvas and the
    // effect go just above the window, to 101.
    EXPECT_THAT(orders(), ElementsAre(105, 101, 101));
    const auto effect = Find<Vek::Stage::EffectController>("Effect");
    Open(Window("B"));
    effect->SortOrder();
    EXPECT_EQ(effect->GetComponent<Renderer>()->sortingOrder, 101) << "A covered window still encloses it";
    // A rises above B to 200, and everything inside it has to follow.
    Open(a);
    EXPECT_THAT(orders(), ElementsAre(205, 201, 201));
}

TEST_F(WindowTest, TheMaskDarkensTheSceneAndKeepsClicksFromIt) {
    int sceneClicks = 0;
    Find<Button>("Scene")->onClick.Add([&] { ++sceneClicks; });
    const Vector2 corner(20, 20);
    const auto a = Window("A", R"([{name: Back, components: [Image: {color: "#f00"}, BackBtn]}])");

    for (const bool dark : {true, false}) {
        a->mask = dark;
        Open(a);
        const Testing::Screenshot shot;
        // The mask has an alpha of 0.7, so 0.3 of the white scene is left. Without darkening the
        // scene stays white, yet the mask must still catch the click.
        EXPECT_THAT(shot.At(corner), LooksLike(dark ? Color(0.3F, 0.3F, 0.3F) : Color::White()));
        EXPECT_THAT(shot.At(Centre("Back")), LooksLike(Color::Red(), 0.1F));
        Testing::Player::Click(corner);
        Click("Back");
        EXPECT_FALSE(a->IsShowing);
    }
    EXPECT_EQ(sceneClicks, 0);
    Testing::Player::Click(corner);
    EXPECT_EQ(sceneClicks, 1);
}

TEST_F(WindowTest, ButtonsOpenAddressesAndCloseOnlyTheWindowAroundThem) {
    // The offsets keep the three buttons apart, so that a click on one centre cannot hit another.
    const std::string buttons = R"([{name: Close, components: [Image, Button, UICloseBtn]},
      {name: Back, components: [UiRect: {offset: [-150, 0]}, Image, BackBtn]},
      {name: Link, components: [UiRect: {offset: [150, 0]}, Image, OpenUrlBtn: {url: "https://example.org"}]}])";
    std::string opened;
    System::SetUrlOpener([&](const std::string& url) { return opened = url, true; });
    const auto a = Window("A", buttons);
    Open(a);
    Click("Link");
    Click("Close");
    EXPECT_EQ(opened, "https://example.org");
    EXPECT_FALSE(a->IsShowing);

    // The same buttons without a window around them: the clicks have to pass with nothing to
    // close.
    Add("NoWindow", "  components: [UiRect]\n  children: " + buttons)->SetActive(true);
    Click("Close");
    Click("Back");
}

TEST_F(WindowTest, APanelShowsThePageOfItsOneOpenTab) {
    const auto panel = Add("Shop", R"(
  components: [UiRect, LockedFirstTab: {panelRoot: $pages, toggleRoot: $tabs}]
  children:
    - {id: pages, children: [name: Hats, name: Shoes, name: Capes, name: Spare]}
    - id: tabs
      components: [UiRect]
      children:
        - {name: Tab0, components: [UiRect: {offset: [-150, 0]}, Image, Toggle: {on: true}]}
        - {name: Tab1, components: [Image, Toggle]}
        - {name: Tab2, components: [UiRect: {offset: [150, 0]}, Image, Toggle]}
)")
                           ->GetComponent<UIPanel>();
    // Joins the names of all active pages, so two pages shown at once, or none, would be noticed
    // too.
    const auto shown = [&] {
        std::string names;
        for (const auto& page : panel->panelRoot->Children())
            names += page->Owner().IsActive() ? page->Owner().Name() : "";
        return names + std::to_string(panel->CurrentChildIndex());
    };
    Open(panel);
    Step();
    // The first tab's toggle is on but the tab is locked, so the panel starts with the next one,
    // index 1.
    EXPECT_EQ(shown(), "Shoes1");
    Click("Tab2");
    Click("Tab0");
    // None of these may change the page: Hats belongs to the locked tab, Spare has no tab, and
    // Unknown has no page.
    for (const char* name : {"Hats", "Spare", "Unknown"}) panel->SetChildPanel(name);
    EXPECT_EQ(shown(), "Capes2");
    panel->SetChildPanel("Shoes");
    EXPECT_EQ(shown(), "Shoes1");
    EXPECT_EQ(panel->GetPanel("Capes")->Name(), "Capes");
    // Names are matched by case, and a miss gives an empty reference.
    EXPECT_FALSE(panel->GetPanel("capes"));
}

}  // namespace
