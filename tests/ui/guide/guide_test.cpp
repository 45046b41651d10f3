/*
 * Plays a three-step tutorial in a scene built from text, with clicks at fixed points on the
 * screen. A click on Start sets the enabled guide off, and a click on the current step's target
 * moves on to the next, until the guide is stored as complete. Some tests add an overlay that
 * blocks clicks except through holes over chosen objects. Load must come first, since it builds
 * the scene and finds the guide.
 */
#include <cstdlib>

#include "platform/canvas/button.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "ui/guide/guide_action.h"
#include "ui/guide/ui_guide_mask.h"

namespace Tarn::UI::Guide {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Player::Click;

// Points on the scene's buttons on a 1280 x 720 screen: the centre, and 300 pixels to each side as
// in the offsets.
constexpr Vector2 kStart{340, 360};
constexpr Vector2 kLeft{640, 360};
constexpr Vector2 kRight{940, 360};

// The steps wait for Left, Right and Right again.
constexpr const char* kTutorial = R"(
objects:
  - components: [Canvas, CanvasRaycaster]
    children:
      - {name: Start, id: start, components: [UiRect: {offset: [-300, 0]}, Image]}
      - {name: Left, id: left, components: [Image, Button]}
      - {name: Right, id: right, components: [UiRect: {offset: [300, 0], size: [200, 40]}, Image, Button]}
      - {name: Hint, id: hint, active: false}
  - name: Tutorial
    components:
      - GuideAction: {Key: Basics, GuideMask: false, Steps: [$first, $second, $third]}
      - ClickTrigger: {ClickTarget: $start}
    children:
      - {id: first, components: [GuideStep: {GuideObject: $hint}, ClickTrigger: {ClickTarget: $left}]}
      - {id: second, components: [GuideStep, ClickTrigger: {ClickTarget: $right}]}
      - {id: third, components: [GuideStep, ClickTrigger: {ClickTarget: $right}]}
)";

// More entries for the objects list of kTutorial, so the indentation must match it. Sorting order
// 10 puts the overlay over the tutorial's canvas, and a circle of "null" leaves out that template.
std::string Overlay(bool active, const std::string& circle = "$circle") {
    return std::string("  - name: Overlay\n    active: ") + (active ? "true" : "false") + R"(
    components:
      - Canvas: {sortingOrder: 10}
      - CanvasRaycaster
      - UIGuideMask: {BlackBack: $back, HighlightRect: $rect, HeighlightTrans: $mask, HighlightCircle: )" +
           circle + R"(}
    children:
      - id: mask
        components: [UiRect: {stretch: true}, GuideMask]
        children:
          - {id: back, active: false, components: [UiRect: {stretch: true}, Image]}
          - {id: circle, components: [Image, GuideMaskItem]}
          - {id: rect, components: [Image, GuideMaskItem]}
)";
}

class GuideTest : public Testing::EngineTest {
protected:
    void Load(const std::string& overlay = "") {
        LoadSceneText(kTutorial + overlay);
        guide = Find<GuideAction>("Tutorial");
    }

    /// A mark for each step whose object is active.
    std::string Shown() const {
        std::string shown;
        for (const Ref<GuideStep>& step : guide->Steps) shown += step->Owner().IsSwitchedOn() ? '#' : '.';
        return shown;
    }

    Ref<GuideAction> guide;
};

TEST_F(GuideTest, ClicksLeadThroughTheStepsOneAtATime) {
    Load();
    std::vector<std::string> heard;
    guide->OnStart.Add([&](Ref<GuideAction>) { heard.emplace_back("start"); });
    guide->OnComplete.Add([&](Ref<GuideAction>) { heard.emplace_back("complete"); });
    guide->OnCompleteCallback.Add([&] { heard.emplace_back(guide->IsComplete() ? "stored" : "not stored"); });
    Click(kStart);
    EXPECT_EQ(Shown(), "...");

    guide->Enable();
    // A second Enable must not listen twice: "start" is heard once in the end.
    guide->Enable();
    Click(kStart);
    Click(kRight);
    EXPECT_EQ(Shown(), "#..");
    EXPECT_TRUE(FindObject("Hint"));
    Click(kLeft);
    Click(kLeft);
    EXPECT_EQ(Shown(), ".#.");
    EXPECT_FALSE(FindObject("Hint"));
    Click(kRight);
    EXPECT_EQ(Shown(), "..#");
    EXPECT_FALSE(guide->IsComplete());

    Click(kRight);
    Click(kStart);
    EXPECT_EQ(Shown(), "...");
    EXPECT_FALSE(guide->IsActive());
    EXPECT_EQ(guide->Step(), guide->Steps.back());
    // By the time OnCompleteCallback runs the completion is already stored, and OnComplete comes
    // after it. The last click on Start has not begun a new run.
    EXPECT_THAT(heard, ElementsAre("start", "stored", "complete"));
}

TEST_F(GuideTest, RestartingOrSkippingDisarmsTheRunningStep) {
    Load();
    guide->Enable();
    // Left reaches the second step, Start goes back to the first, and Right must then do nothing,
    // although the abandoned second step waited for it.
    for (const Vector2 at : {kStart, kLeft, kStart, kRight}) Click(at);
    EXPECT_EQ(Shown(), "#..");

    // Enables a step that is already running. Were it to hear one click twice, Left would carry
    // the guide past the second step.
    guide->Steps[0]->Enable();
    Click(kLeft);
    EXPECT_EQ(Shown(), ".#.");

    guide->Complete();
    Click(kRight);
    EXPECT_EQ(Shown(), "...");
}

TEST_F(GuideTest, ItEndsThoughItsTargetsAreGone) {
    Load();
    guide->Enable();
    Click(kStart);
    for (const char* name : {"Start", "Left"}) DestroyNow(FindObject(name));
    guide->Step()->Complete();
    Click(kRight);
    Click(kRight);
    EXPECT_TRUE(guide->IsComplete());
}

TEST_F(GuideTest, AFinishedTutorialStaysFinishedInAnotherProcess) {
    Load();
    const auto finishAndDie = [&] {
        guide->StartGuide();
        for (const Vector2 at : {kLeft, kRight, kRight}) Click(at);
        // Leaves the child process without destructors or exit handlers, so the parent sees the
        // guide complete only if that was stored as it happened.
        std::_Exit(0);
    };
    EXPECT_EXIT(finishAndDie(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(guide->IsComplete());
}

TEST_F(GuideTest, OnlyAClickInsideAHoleReachesTheButtonBelow) {
    Load(Overlay(false));
    std::string clicked;
    Find<Button>("Left")->onClick.Add([&] { clicked += 'L'; });
    Find<Button>("Right")->onClick.Add([&] { clicked += 'R'; });
    const auto clickBoth = [&] {
        clicked.clear();
        Click(kLeft);
        // Right is 200 wide around 940, so 1030 lies 10 pixels inside its edge and is reached just
        // if the hole takes the button's full width.
        Click(kRight + Vector2(90, 0));
        return clicked;
    };
    guide->GuideMask = true;
    guide->StartGuide();
    EXPECT_EQ(clickBoth(), "");

    const Ref<UIGuideMask> overlay = UIGuideMask::Ins();
    overlay->ShowGuideMask(true);
    overlay->AddHighlightRect(Find<UiRect>("Right"));
    const Ref<SceneObject> highlight = overlay->GuideMaskItems.at(0);
    EXPECT_EQ(clickBoth(), "R");

    overlay->ClearHighlight();
    EXPECT_EQ(clickBoth(), "");
    overlay->AddHighlightCircle(Find<UiRect>("Left"));
    EXPECT_EQ(clickBoth(), "L");
    overlay->AddHighlightRect(Find<UiRect>("Right"));
    // The hole freed by ClearHighlight is taken again rather than made anew.
    EXPECT_EQ(overlay->GuideMaskItems.at(1), highlight);
    EXPECT_EQ(clickBoth(), "LR");

    // The clicks that got through have finished the first two steps, Left through the circle and
    // then Right; this one ends the guide, which closes the overlay and drops its holes.
    Click(kRight);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_TRUE(overlay->GuideMaskItems.empty());
    EXPECT_EQ(clickBoth(), "LR");
}

TEST_F(GuideTest, WithoutStepsOrTemplatesItLogsAnErrorAndLeavesNoOverlayUp) {
    const auto expectRefusal = [&](const char* reason) {
        guide->GuideMask = true;
        guide->StartGuide();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_FALSE(guide->Step());
        // FindObject passes over inactive objects, so this holds whether the overlay is absent or
        // switched off.
        EXPECT_FALSE(FindObject("Overlay"));
    };
    Load();
    expectRefusal("no UIGuideMask");

    Load(Overlay(true, "null"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("needs HighlightCircle")));
    expectRefusal("templates");

    Load(Overlay(false));
    guide->Steps.clear();
    expectRefusal("no steps");
}

TEST_F(GuideTest, TheFirstOverlayServesAReloadedSceneThatHoldsAnother) {
    Load(Overlay(true));
    const Ref<UIGuideMask> first = UIGuideMask::Ins();
    Load(Overlay(true));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Pool Guide exist!")));
    // The overlay of the first scene lives through the reload, and the second one is turned away
    // with the error above.
    EXPECT_EQ(UIGuideMask::Ins(), first);

    guide->StartGuide();
    first->AddHighlightRect(Find<UiRect>("Left"));
    Click(kLeft);
    EXPECT_EQ(guide->Index(), 1);
}

}  // namespace
}  // namespace Tarn::UI::Guide
