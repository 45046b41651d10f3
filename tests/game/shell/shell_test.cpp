/*
 * Runs the game shell's screens and managers on small scenes and assets written as text, moves
 * time by hand and checks what can be seen. Tests that need objects load a scene first, fetch
 * components from it, and then advance frames with Step or Play. Windows, tips and fades are
 * reached through static Ins members, so LoadWindowManager has to come before they are used.
 * Errors that a test expects are taken out of the log by that test.
 */
#include "game/shell/count_down_component.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_ui_manager.h"
#include "game/shell/loading_ui.h"
#include "game/shell/res.h"
#include "game/shell/share_ui.h"
#include "platform/animation/tween_player.h"
#include "platform/assets/scenes.h"
#include "platform/render/material.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::GameManager;
using testing::ElementsAre;
using testing::HasSubstr;

class ShellTest : public EngineTest {
protected:
    ShellTest() {
        WriteAsset("Scenes/First.yaml", "objects: [name: InFirst]");
        WriteAsset("Scenes/Second.yaml", "objects: [name: InSecond]");
    }

    // The root starts with two children, Mask and the unnamed ShareUI object, so a later count of
    // three means that one window was added.
    void LoadWindowManager() {
        LoadSceneText(R"(
objects:
  - name: Root
    components: [Canvas, GameUIManager: {UIRoot: $self, mask: $self/Mask}]
    children:
      - {name: Mask, components: [Canvas: {overrideSorting: true}, Image]}
      - components: [ShareUI: {tips_lab: $self/Tip, tips_obj: $self/Tip, mask: $self/Fade}]
        children:
          - {name: Tip, active: false, components: [Text]}
          - {name: Fade, components: [Image: {alpha: 0}]}
)");
    }

    // The given fields are spliced into the component's own braces, so "time: 0" sets its length
    // and an empty text keeps the default. The OnEnd handler adds to ends, which lets a test tell
    // one ending from several.
    Ref<CountDownComponent> LoadCountDown(const std::string& fields) {
        LoadSceneText(R"(
objects:
  - name: Timer
    components: [Image, AudioSource: {sound: Sounds/Tick}, CountDownComponent: {image: $self, text: $self/Label, )" +
                      fields + R"(}]
    children: [{name: Label, components: [Text, TweenPlayer: {from: 2}]}]
)");
        const Ref<CountDownComponent> timer = Find<CountDownComponent>("Timer");
        timer->OnEnd.Add([this] { ++ends; });
        return timer;
    }

    int ends = 0;
};

TEST_F(ShellTest, RestartLoadsTheSceneStartedLast) {
    LoadSceneText("objects: [components: [GameManager: {StartScnen: First}]]");
    EXPECT_EQ(GameManager::Ins()->CurGame, std::nullopt);
    Step();
    const Ref<SceneObject> before = FindObject("InFirst");
    ASSERT_TRUE(before);
    GameManager::Restart();
    Step();
    // The old reference turns false when its object is destroyed, so both halves together show a
    // real reload and not a scene left as it was.
    EXPECT_TRUE(!before && FindObject("InFirst"));

    GameManager::StartGame("Second");
    Step();
    // Loads First past the GameManager. The scene on show and the scene started last now differ,
    // and GameFinish has to lead back to Second.
    Scenes::LoadNow("First");
    GameManager::GameFinish(1, 2);
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "Second");
}

TEST_F(ShellTest, DebugBootStaysButRecordsNoGame) {
    LoadSceneText("objects: [{name: Debug, components: [Universal.DebugUI: {startScene: First}]}]");
    Step();
    const Ref<SceneObject> loaded = FindObject("InFirst");
    // The debug boot did not record its scene as a game, so Restart logs an error and leaves the
    // loaded objects alive.
    GameManager::Restart();
    Step();
    EXPECT_TRUE(loaded && FindObject("Debug"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no current game")));
}

TEST_F(ShellTest, WindowIsMadeOnceAndOnlyFromASoundTemplate) {
    WriteAsset("UI/Plain.yaml", "object: {name: Plain}");
    LoadWindowManager();
    GameUIManager& windows = *GameUIManager::Ins;
    // There is no Shop asset yet, and Plain has no UIWindow. Neither call adds a child, and just
    // Plain logs an error. The miss is not held against Shop, which is found once its file is
    // written below.
    windows.ShowView("Shop", 1);
    windows.ShowView("Plain", 1);
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("UI/Plain has no UIWindow")));
    EXPECT_EQ(windows.GetTransform().ChildCount(), 2);

    WriteAsset("UI/Shop.yaml", "object: {components: [UIWindow]}");
    // Both passes expect three children: the second showing brings new data without putting
    // another copy beside the first window.
    for (const int data : {2, 3}) {
        windows.ShowView("Shop", data);
        Step();
        EXPECT_EQ(windows.CurrentWindow()->ViewData, Core::Value(data));
        EXPECT_EQ(windows.GetTransform().ChildCount(), 3);
        windows.Back();
    }
    // Two messages for four calls: a view that could not be made is not announced.
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), ElementsAre("show view:Shop", "show view:Shop"));
}

TEST_F(ShellTest, SecondTipStartsThePopupAfresh) {
    LoadWindowManager();
    Universal::ShareUI& overlay = *Universal::ShareUI::Ins;
    EXPECT_FALSE(overlay.IsActive());
    overlay.Owner().SetActive(true);
    const auto size = [&] { return overlay.tips_obj->GetTransform().LocalScale().x; };

    GameUIManager::Ins->ShowTips("One");
    Play(2s);
    // The first tip is 2 s old here. A popup lasts about 3 s, so the old one would have ended 1 s
    // into the second tip. Full size after 2.9 s shows that it no longer runs, and the size of 0
    // after 3.1 s is timed from the second tip.
    GameUIManager::Ins->ShowTips("Two");
    EXPECT_EQ(size(), 0);
    Play(2.9s);
    EXPECT_EQ(size(), 1);
    EXPECT_TRUE(overlay.tips_lab->IsActive());
    EXPECT_EQ(overlay.tips_lab->GetText(), "Two");
    Play(0.2s);
    EXPECT_EQ(size(), 0);
}

TEST_F(ShellTest, MaskIsOnOnlyBetweenItsFades) {
    LoadWindowManager();
    Universal::ShareUI& overlay = *Universal::ShareUI::Ins;
    EXPECT_FALSE(overlay.mask->IsEnabled());
    overlay.FadeMask(true, 1);
    Play(1.1s);
    EXPECT_EQ(overlay.mask->Alpha(), 1);
    // The mask has to stay enabled while it fades out: it is still on after 0.9 of the 1 s, and by
    // 1.1 s it is off and the callback has run once.
    overlay.FadeMask(false, 1, [this] { ++ends; });
    Play(0.9s);
    EXPECT_TRUE(overlay.mask->IsEnabled());
    Play(0.2s);
    EXPECT_FALSE(overlay.mask->IsEnabled());
    EXPECT_EQ(ends, 1);
}

TEST_F(ShellTest, LoadingBarFollowsASceneLoad) {
    LoadSceneText("objects: [{name: Bar, components: [Slider: {value: 1}, LoadingUI: {load_slider: $self}]}]");
    const Ref<Game::LoadingUI> bar = Find<Game::LoadingUI>("Bar");
    // Loading First would otherwise destroy the bar together with its scene. The slider was made
    // full, so the 0 read after Show proves a reset.
    bar->Owner().KeepAcrossLoads();
    bar->Owner().SetActive(false);
    bar->Show(Scenes::LoadAsync("First"));
    EXPECT_TRUE(bar->IsActive());
    EXPECT_EQ(bar->load_slider->Value(), 0);
    ASSERT_TRUE(PlayUntil([&] { return !bar->IsActive(); }));
    EXPECT_EQ(bar->load_slider->Value(), 1);
    EXPECT_EQ(Scenes::CurrentName(), "First");
}

TEST_F(ShellTest, CountDownShowsEachSecondAndStartsOverWhenEnabled) {
    const Ref<CountDownComponent> timer = LoadCountDown("");
    Step();
    EXPECT_EQ(timer->text->GetText(), "5");
    // After 4.1 of the default 5 s, 0.9 s is left: the label rounds up to 1, and the image is
    // filled to 0.9 / 5 = 0.18.
    Play(4.1s);
    EXPECT_EQ(timer->text->GetText(), "1");
    EXPECT_TRUE(timer->text->GetComponent<TweenPlayer>()->IsPlaying());
    EXPECT_TRUE(timer->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_NEAR(timer->image->FillAmount(), 0.18, 0.01);

    // Time spent disabled does not count, and enabling starts again from 5, not from the 0.9 s
    // that was left. The new run is then played for 6.9 s, well past its end, to show that it ends
    // once.
    timer->SetEnabled(false);
    Play(2s);
    timer->SetEnabled(true);
    EXPECT_EQ(timer->text->GetText(), "5");
    Play(4.9s);
    EXPECT_EQ(ends, 0);
    Play(2s);
    EXPECT_EQ(timer->text->GetText(), "0");
    EXPECT_EQ(ends, 1);
}

TEST_F(ShellTest, CountDownOfNoSecondsEndsEmpty) {
    const Ref<CountDownComponent> timer = LoadCountDown("time: 0");
    // A share of a zero length would be 0 / 0, so the empty fill needs that case to be handled
    // apart.
    EXPECT_EQ(timer->image->FillAmount(), 0);
    Step(2);
    EXPECT_EQ(timer->text->GetText(), "0");
    EXPECT_EQ(ends, 1);
}

TEST_F(ShellTest, ResourcesAreRememberedByPathAlone) {
    EXPECT_EQ(Res::Load<Material>("Late"), nullptr);
    WriteAsset("Late.yaml", "{$type: Material}");
    // The failed lookup is remembered, so a file written afterwards is not seen under that path.
    EXPECT_EQ(Res::Load<Material>("Late"), nullptr);
    EXPECT_NE(Res::Load<Material>("Materials/Toy"), nullptr);
    EXPECT_EQ(Res::Load<Texture>("Materials/Toy"), nullptr);

    const Ref<Transform> parent = SceneObject::Create()->GetTransform();
    EXPECT_EQ(Res::Instantiate<Image>("UI/Parts/Panel", parent)->GetTransform().Parent(), parent);
    // Panel was first asked for as an Image and is held as one, so the call without a type gets
    // nothing. Pill works because this is its first request.
    EXPECT_FALSE(Res::Instantiate("UI/Parts/Panel", parent));
    EXPECT_TRUE(Res::Instantiate("UI/Parts/Pill", parent));
    EXPECT_FALSE(Res::Instantiate("Missing", parent));
}

}  // namespace
}  // namespace Testing
