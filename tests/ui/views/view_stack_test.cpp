/*
 * Tests the layers of views that a UIController manages: Menu, Dialog and Tip, each a UIPool with
 * its own stack. Views are written as small assets, shown by name, and then covered, closed,
 * reused or unloaded. ShopView's hooks and the controller's events write to one list, heard, so a
 * test can compare the order in which they ran. Other tests look at the screen and click it, to
 * check that drawing and input agree, or let views start tweens from pointer events.
 */
#include "platform/assets/resources.h"
#include "platform/canvas/button.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "ui/tween/tween_base.h"
#include "ui/views/ui_behaviour_of.h"
#include "ui/views/ui_sorting.h"

namespace Tarn::UI {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Player = Testing::Player;

// Outlives the single test, so the fixture clears it before each one.
std::vector<std::string> heard;

struct ShopView : UIBehaviourOf<ShopView> {
    void PreLoad() override { heard.emplace_back("PreLoad"); }
    void Enable() override { heard.emplace_back("Enable"); }
    void Disable() override { heard.emplace_back("Disable"); }
    void OnUISpawn() override { heard.emplace_back("Spawn"); }
    // Tells apart whether the object was already switched off, which the tests expect by the time
    // this runs.
    void OnUIDespawn() override { heard.emplace_back(Owner().IsActive() ? "Despawn while active" : "Despawn"); }

    static void Describe(Core::TypeBuilder<ShopView>& type) { type.Name("Tests.ShopView").Base<UIBehaviourOf>(); }
};
REGISTER_TYPE(ShopView);

class ViewStackTest : public Testing::EngineTest {
protected:
    ViewStackTest() {
        heard.clear();
        // Dialog stands before Menu in the hierarchy, so its higher order of 200 is what puts it
        // in front. Leftover is a child that no pool created.
        LoadSceneText(R"(
objects:
  - name: UI
    components: [Canvas, UIController: {Menu: $menu, Dialog: $dialog, Tip: $tip}]
    children:
      - {id: dialog, components: [UiRect: {stretch: true}, Canvas: {overrideSorting: true, sortingOrder: 200}, UIPool]}
      - {id: tip, components: [UIPool]}
      - id: menu
        components: [UiRect: {stretch: true}, Canvas: {overrideSorting: true, sortingOrder: 100}, UIPool]
        children: [name: Leftover]
)");
        ui = UIController::Ins();
        menu = ui->Menu;
        ui->OnPreload.Add([](Ref<UIBehaviour>) { heard.emplace_back("preloaded"); });
        ui->OnShow.Add([](Ref<UIBehaviour> view) { heard.push_back("+" + view->Owner().Name()); });
        ui->OnHide.Add([](Ref<UIBehaviour> view) { heard.push_back("-" + view->Owner().Name()); });
        WriteView("Red", "Image: {color: '#f00'}, Button");
        WriteView("Green", "Image: {color: '#0f0'}, Button");
        WriteView("Blue", "Image: {color: '#00f'}, Button");
        WriteView("ShopView", "ShopView");
    }

    void WriteView(const std::string& name, const std::string& components, const std::string& children = "") {
        WriteAsset(name + ".yaml", "object: {name: " + name + ", components: [UiRect: {stretch: true}, " + components +
                                       "], children: [" + children + "]}");
    }

    static Ref<UIBehaviour> Show(const Ref<UIPool>& layer, const std::string& name) {
        layer->Show(name);
        return layer->Current();
    }

    static std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Checks drawing and input together: the colour in the middle of the screen must be the
    // item's, and a click there must reach its button once.
    static void ExpectOnTop(const Ref<SceneItem>& item, Color color) {
        const Vector2 centre = Screen::Size() / 2;
        constexpr float kButtonTint = 0.3F;
        EXPECT_THAT(Testing::Screenshot().At(centre), Testing::LooksLike(color, kButtonTint));
        int clicks = 0;
        auto& onClick = item->GetComponent<Button>()->onClick;
        onClick.Add([&] { ++clicks; });
        Player::Click(centre);
        // The listener refers to the local counter, so it must not stay on a button that is
        // checked again later.
        onClick.Clear();
        EXPECT_EQ(clicks, 1);
    }

    Ref<UIController> ui;
    Ref<UIPool> menu;
};

TEST_F(ViewStackTest, ShowingCoversTheViewBelowAndBackUncoversIt) {
    const Ref<UIBehaviour> shop = Show(menu, "ShopView");
    const Ref<UIBehaviour> red = Show(menu, "Red");
    // The new view is shown before the one it covers is closed, while going back closes the top
    // view first and then shows the one below.
    EXPECT_THAT(TakeHeard(), ElementsAre("Enable", "Spawn", "+ShopView", "+Red", "Disable", "Despawn", "-ShopView"));
    EXPECT_EQ(red->Previous(), shop);
    EXPECT_EQ(red->Pool, menu);
    EXPECT_EQ(red->Template(), Resources::LoadTemplate("Red"));
    EXPECT_EQ(red->Canvas()->SortingOrder(), 100);
    EXPECT_EQ(red->GetComponent<UiRect>()->Size(), Screen::Size());

    red->Back();
    EXPECT_THAT(TakeHeard(), ElementsAre("-Red", "Enable", "Spawn", "+ShopView"));
    EXPECT_TRUE(shop->IsActive());
    EXPECT_FALSE(red->IsActive());
    // Current still names Red here, although Red is closed and ShopView is showing.
    EXPECT_EQ(menu->Current(), red);

    menu->Back();
    // The stack is already empty, so this second call adds nothing to the list.
    menu->Back();
    EXPECT_THAT(TakeHeard(), ElementsAre("Disable", "Despawn", "-ShopView"));
    // The closed instance is taken out of HideList and used again. Asking for Red while it is
    // showing makes a second instance.
    EXPECT_EQ(Show(menu, "Red"), red);
    EXPECT_FALSE(red->Previous());
    EXPECT_THAT(menu->HideList, ElementsAre(shop));
    EXPECT_NE(Show(menu, "Red"), red);
    Step();
    EXPECT_FALSE(FindObject("Leftover"));
}

TEST_F(ViewStackTest, SortOrderDecidesBothThePixelsAndTheClick) {
    menu->AllowOverlay = true;
    menu->Preload("Green");  // So it comes first in the hierarchy, and only its order can put it on top.
    const Ref<UIBehaviour> red = Show(menu, "Red");
    const Ref<UIBehaviour> green = Show(menu, "Green");
    // The second view lies 20 above the first, which has the layer's own 100.
    EXPECT_EQ(green->Canvas()->SortingOrder(), 120);
    ExpectOnTop(green, Color::Green());

    ExpectOnTop(Show(ui->Dialog, "Blue"), Color::Blue());
    ui->Back();
    ExpectOnTop(green, Color::Green());

    const Ref<SceneObject> badge = Clone(Resources::LoadTemplate("Blue"), red->GetTransform());
    // The offset counts from Red's 100, so 5 gives 105, below Green's 120, and 25 gives 125, above
    // it.
    UISorting::Sort(*badge, 5);
    ExpectOnTop(green, Color::Green());
    UISorting::Sort(*badge, 25);
    ExpectOnTop(badge, Color::Blue());

    heard.clear();
    menu->Back();
    // With overlays allowed Red was not hidden by Green, so it is not reported as shown again.
    EXPECT_THAT(heard, ElementsAre("-Green"));
}

TEST_F(ViewStackTest, NestedCanvasesAndRenderersFollowTheirViewsOrder) {
    WriteView("Sparkly", "UIBehaviour",
              "{name: Part, components: [UISorting: {OrderInUIBehaviour: 5}], "
              "children: [{active: false, components: [SpriteRenderer]}]}");
    menu->AllowOverlay = true;
    menu->ThisCanvas()->SetSortingLayer(SortingLayer::Named("drag"));
    const Ref<UIBehaviour> red = Show(menu, "Red");
    const auto renderer = Show(menu, "Sparkly")->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    // Sparkly is second, at 120, and Part adds its 5. The renderer gets the same order and the
    // layer's sorting layer even though its object is inactive.
    EXPECT_EQ(Find<Canvas>("Part")->SortingOrder(), 125);
    EXPECT_EQ(renderer->sortingOrder, 125);
    EXPECT_EQ(renderer->sortingLayer.Name(), "drag");

    // Removing the view below moves Sparkly down to 100, and its parts must follow to 105.
    menu->Unload(red);
    EXPECT_EQ(renderer->sortingOrder, 105);
}

TEST_F(ViewStackTest, GoingBackClosesDialogsThenMenusAndNeverTips) {
    const Ref<UIBehaviour> tip = Show(ui->Tip, "Blue");
    const Ref<UIBehaviour> home = Show(menu, "Red");
    const Ref<UIBehaviour> options = Show(menu, "Green");
    EXPECT_EQ(ui->Current(), options);
    Show(ui->Dialog, "Blue");
    const Ref<UIBehaviour> question = Show(ui->Dialog, "Red");
    Show(ui->Dialog, "Green");
    ui->BackTo(question);
    EXPECT_EQ(menu->ShowCount(), 2);
    EXPECT_EQ(ui->Current()->Pool, ui->Dialog);

    heard.clear();
    ui->BackTo(home);
    // The dialogs close from the top, so Blue is briefly uncovered before it closes as well. Then
    // the menu goes back from Green to Red.
    EXPECT_THAT(heard, ElementsAre("-Red", "+Blue", "-Blue", "-Green", "+Red"));
    ui->Back();
    // Neither menus nor dialogs are left, and the tip stays open.
    ui->Back();
    EXPECT_EQ(ui->Current(), tip);
    EXPECT_TRUE(tip->IsActive());

    // Home is not in this layer, so the whole stack is closed and the result is false. An empty
    // target closes everything too, but counts as reached.
    EXPECT_FALSE(ui->Tip->BackTo(home));
    EXPECT_EQ(ui->Tip->ShowCount(), 0);
    Show(menu, "Red");
    EXPECT_TRUE(menu->BackTo({}));
    EXPECT_EQ(menu->ShowCount(), 0);
}

TEST_F(ViewStackTest, AListenerMayShowAnotherViewAsOneCloses) {
    const Ref<UIBehaviour> red = Show(menu, "Red");
    const Ref<UIBehaviour> green = Show(menu, "Green");
    ui->OnHide.Add([&](Ref<UIBehaviour> view) {
        // Runs in the middle of Back, before Red is uncovered. Blue must then end up on top of
        // Red, shown once, with Red left inactive.
        if (view == green) menu->Show("Blue");
    });
    heard.clear();
    menu->Back();
    EXPECT_THAT(heard, testing::Contains("+Blue").Times(1));
    EXPECT_THAT(menu->ShowList, ElementsAre(red, menu->Current()));
    EXPECT_FALSE(red->IsActive());
}

TEST_F(ViewStackTest, AnUnloadedViewIsNeitherListedNorHandedOutAgain) {
    const Ref<UIBehaviour> red = Show(menu, "Red");
    const Ref<UIBehaviour> green = Show(menu, "Green");
    heard.clear();
    menu->Unload(menu->Current());
    // Green was unloaded a line above; a second call must not report it again.
    menu->Unload(green);
    EXPECT_THAT(heard, ElementsAre("-Green", "+Red"));
    EXPECT_THAT(menu->HideList, IsEmpty());

    const Ref<UIBehaviour> idle = Show(menu, "Green");
    menu->Back();
    // Here the view is closed and waiting for reuse, and it must leave that list too, or the next
    // Show would hand it out.
    menu->Unload(idle);
    const Ref<UIBehaviour> fresh = Show(menu, "Green");
    menu->Unload(red);
    Step();
    EXPECT_FALSE(red || green || idle);
    EXPECT_TRUE(fresh);
    EXPECT_THAT(menu->ShowList, ElementsAre(fresh));
    EXPECT_THAT(menu->HideList, IsEmpty());
}

TEST_F(ViewStackTest, ASingletonViewIsPreloadedOnDemandAndThenShown) {
    WriteView("ShopView", "ShopView: {Layer: Dialog}");
    const Ref<ShopView> shop = ShopView::Ins();
    ui->Preload("ShopView");
    ui->StartRoutine(shop->PreLoadAsync());
    // Ins, Preload and the routine all ask for the same view, and one hidden instance is the
    // result.
    EXPECT_THAT(heard, ElementsAre("preloaded", "preloaded", "PreLoad"));
    EXPECT_THAT(ui->Dialog->HideList, ElementsAre(shop));
    EXPECT_FALSE(shop->IsActive());

    shop->Show();
    EXPECT_EQ(ui->Current(), shop);
    EXPECT_THAT(ui->Dialog->HideList, IsEmpty());

    ui->Dialog->Unload(shop);
    // Once unloaded, the view is not created again by Ins. The next one shown takes its place,
    // even in a layer other than the one its asset names.
    EXPECT_FALSE(ShopView::Ins());
    menu->Show("ShopView");
    EXPECT_EQ(ShopView::Ins(), menu->Current());
}

TEST_F(ViewStackTest, WhatHasNoLayerOrNoTemplateIsNotShown) {
    // Changes the loaded template itself, so instances made from it carry this layer. The
    // controller passes over what it can't place or find, while a pool asked directly for a
    // missing template throws.
    Resources::LoadTemplate("ShopView")->GetComponent<ShopView>()->Layer = UIBehaviour::UILayer{2};
    EXPECT_FALSE(ShopView::Ins());
    ui->Preload("Red");
    ui->Preload("Missing");
    Clone(Resources::LoadTemplate("ShopView"))->GetComponent<ShopView>()->Show();
    EXPECT_THROW(menu->Show("Missing"), Core::Exception);
    EXPECT_THROW(menu->Preload("Missing"), Core::Exception);

    // From here on the controller has none of the layers set up by the fixture, and its calls must
    // still do nothing quietly.
    RestartLoop();
    Spawn<ShopView>()->Show();
    UIController::Ins()->Back();
    UIController::Ins()->BackTo(ShopView::Ins());
    EXPECT_FALSE(UIController::Ins()->Current());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ViewStackTest, EachTriggerPlaysItsTweenAtItsOwnPointerEvent) {
    std::string components = "Image";
    for (const char* trigger : {"Enter", "Down", "Up", "Click", "DoubleClick", "Leave", "None"}) {
        // From equals To, so a playing tween does not change the size of the image under the
        // pointer.
        components += std::string(", TweenScale: {From: [1, 1, 1], To: [1, 1, 1], Trigger: ") + trigger + "}";
    }
    WriteView("Lively", "UIBehaviour", "{name: Part, components: [" + components + "]}");
    menu->Show("Lively");
    const auto playingAfterFrame = [&] {
        Step();
        std::string playing;
        for (const auto& tween : FindComponents<UI::Tween::TweenBase>()) playing += tween->IsPlaying ? '#' : '.';
        return playing;
    };
    const Vector2 centre = Screen::Size() / 2;
    EXPECT_EQ(playingAfterFrame(), ".......");
    Player::MoveTo(centre);
    EXPECT_EQ(playingAfterFrame(), "#......");
    Player::Press(centre);
    EXPECT_EQ(playingAfterFrame(), "##.....");
    Player::Release(centre);
    // One release starts both Up and Click. Marks add up because tweens started earlier are still
    // running, and the one with None stays still throughout.
    EXPECT_EQ(playingAfterFrame(), "####...");
    Player::Click(centre);
    EXPECT_EQ(playingAfterFrame(), "#####..");
    Player::MoveTo({1, 1});
    EXPECT_EQ(playingAfterFrame(), "######.");
}

TEST_F(ViewStackTest, AHoverTweenSwingsUnderThePointerAndThenReturns) {
    WriteView("Lively", "UIBehaviour",
              "{name: Part, components: [Image, TweenScale: {From: [1, 1, 1], To: [2, 2, 2], Trigger: Hover}]}");
    menu->Show("Lively");
    const Ref<Transform> part = Find<Transform>("Part");
    Player::MoveTo(Screen::Size() / 2);
    Play(2.5s);
    // With one second a pass, 2.5 s is halfway through the third, near 1.5; a tween that stopped
    // at its end would be at 2. After the pointer leaves, 1.2 s is enough to get back to exactly
    // 1.
    EXPECT_NEAR(part->LocalScale().x, 1.5F, 0.1F);
    Player::MoveTo({1, 1});
    Play(1.2s);
    EXPECT_EQ(part->LocalScale().x, 1);
}

}  // namespace
}  // namespace Tarn::UI
