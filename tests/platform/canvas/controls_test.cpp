/*
 * Drives buttons, toggles, sliders, input fields and scrolling views with simulated pointer and
 * keys, and checks their state, their events and what lies under a point. Each test loads a small
 * canvas from YAML, finds its controls by name and then acts as the player would. Screen
 * coordinates have their origin at the bottom left, with y growing upward. The scrolling tests
 * share a fixture with one view of 100 recycled cells and its scrollbar.
 */
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/recycling_scroller.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/ui_events.h"
#include "platform/canvas/ui_group.h"
#include "platform/scene/time.h"
#include "support/canvas_test.h"
#include "support/player.h"

namespace Engine {
namespace {

namespace Player = Testing::Player;
using namespace std::chrono_literals;
using testing::ElementsAre;
using ControlsTest = Testing::CanvasTest;

TEST_F(ControlsTest, AButtonRunsItsBindingAndShowsItsStateWhileTimeStandsStill) {
    LoadCanvas(R"(
    - name: Form
      components: [@(0, 0, 400, 400), UiGroup]
      children:
        - name: Go
          components:
            - @(100, 100, 100, 50)
            - Image
            - Button: {onClick: [{target: $lamp, call: SetActive, args: [true]}]}
    - {id: lamp, name: Lamp, active: false}
)");
    // Tints must settle within 0.2 s even so, which means that their fade cannot depend on scaled
    // time.
    Time::SetScale(0);
    const auto settledTint = [&] {
        Play(0.2s);
        return Find<Image>("Go")->Tint();
    };
    // Switching off the group disables the button inside it, so the click that follows neither
    // runs the binding nor wakes the lamp.
    Find<UiGroup>("Form")->SetInteractable(false);
    Player::Click({150, 120});
    EXPECT_EQ(settledTint(), StateColors().disabled);
    EXPECT_FALSE(FindObject("Lamp"));

    // The pointer still rests on the button from the ignored click, so the button goes straight to
    // highlighted without another move.
    Find<UiGroup>("Form")->SetInteractable(true);
    EXPECT_EQ(settledTint(), StateColors().highlighted);
    Player::Press({150, 120});
    EXPECT_EQ(settledTint(), StateColors().pressed);
    // The release comes while the pointer is still over the button and so completes the click.
    // Moving away first would leave the lamp off.
    Player::Release({150, 120});
    Player::MoveTo({0, 0});
    EXPECT_EQ(settledTint(), StateColors().normal);
    EXPECT_TRUE(FindObject("Lamp"));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    LoadCanvas(R"(
    - {id: group, components: [ToggleGroup]}
    - {name: A, components: [@(0, 0, 50, 50), Image, Toggle: {on: true, group: $group}]}
    - name: B
      components: [@(50, 0, 50, 50), Image, Toggle: {group: $group, mark: $tick}]
      children: [{id: tick, name: Tick, components: [UiRect: {size: [9, 9]}, Image]}]
)");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value, since the loop variable is gone by the time the handler
        // runs.
        Find<Toggle>(name)->onValueChanged.Add([&, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    }
    EXPECT_FALSE(Find<Image>("Tick")->IsEnabled());
    Player::Click({75, 25});
    // The second click would turn off the only toggle that is on. The group refuses that, so no
    // third change is reported.
    Player::Click({75, 25});
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    EXPECT_TRUE(Find<Image>("Tick")->IsEnabled());

    Find<Toggle>("B")->Group()->allowNone = true;
    // The same click now works, because the group allows all of its toggles to be off.
    Player::Click({75, 25});
    EXPECT_FALSE(Find<Toggle>("B")->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsPointerAndKeysWithinItsRange) {
    LoadCanvas(R"(
    - name: Slider
      components: [@(100, 100, 200, 20), Image, Slider: {value: 5, maxValue: 10, integersOnly: true, fill: $fill}]
      children: [{id: fill, name: Fill, components: [UiRect: {stretch: true}, Image]}]
)");
    const Ref<Slider> slider = Find<Slider>("Slider");
    // The value 5 of 10 fills half of the 200 units.
    EXPECT_EQ(Find<UiRect>("Fill")->Size(), Vector2(100, 20));
    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });

    // The pointer is 44 of 200 units along, which is 2.2 of 10 and rounds to 2. The key makes it
    // 3. The drag starts at 3 too, which is no change, and ends clamped at 10. Setting 12 is
    // clamped to the same 10 and stays silent, while the new range pulls the value down to 4. The
    // last click finds the slider disabled.
    Player::Click({144, 110});
    Player::Tap(Key::Right);
    Player::Drag({160, 110}, {900, 400}, 1);
    slider->SetValue(12);
    slider->SetRange(0, 4);
    slider->SetInteractable(false);
    Player::Click({110, 110});
    EXPECT_THAT(values, ElementsAre(2, 3, 10, 4));
    EXPECT_EQ(Find<UiRect>("Fill")->Size(), Vector2(200, 20));
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAndKeepsTheCaretInSight) {
    LoadCanvas(R"(
    - name: Field
      components: [@(0, 0, 200, 40), Image, InputField: {label: $label, placeholder: $hint}]
      children:
        - {id: label, name: Label, components: [UiRect: {stretch: true}, Text]}
        - {id: hint, name: Hint, components: [Text: {text: Name}]}
)");
    const Ref<InputField> field = Find<InputField>("Field");
    std::vector<std::string> ended;
    field->onEdited.Add([&](const std::string& text) { ended.push_back(text); });

    // The field has no focus before the click, so this text must not arrive.
    Player::Type("unheard");
    Player::Click({20, 20});
    EXPECT_TRUE(Find<Text>("Hint")->IsEnabled());
    Player::Type("a你好b");
    // Left puts the caret before the b, and Backspace removes 好 with all its bytes. At the start
    // Backspace does nothing, Delete removes the a, and End returns the caret to the end for the
    // typing below.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::End})
        Player::Tap(key);
    EXPECT_EQ(field->GetText(), "你b");
    EXPECT_FALSE(Find<Text>("Hint")->IsEnabled());

    Player::Type(" and a long tail <b>");
    Step();
    // The text is wider than the field, so the label shows its end, and the caret stays inside the
    // 200 units near the right edge.
    EXPECT_THAT(Find<Text>("Label")->GetText(), testing::EndsWith("tail <b>"));
    EXPECT_THAT(Find<UiRect>("Caret")->Offset().x, testing::AllOf(testing::Gt(160), testing::Le(200)));

    // Enter ends the editing: the handler runs once with the whole text, later typing is ignored,
    // and the label shows the beginning again.
    Player::Tap(Key::Enter);
    Player::Type("unheard");
    Step();
    EXPECT_THAT(ended, ElementsAre("你b and a long tail <b>"));
    EXPECT_EQ(field->GetText(), ended.at(0));
    EXPECT_THAT(Find<Text>("Label")->GetText(), testing::StartsWith("你b"));
}

// Holds a view that is 300 high over 100 cells of 100 each, so the content measures 10000 and
// scrolls from 0 to 9700. The view reaches from y 100 to y 400, and cell 0 starts at its top.
class ScrollTest : public Testing::CanvasTest {
protected:
    ScrollTest() {
        LoadCanvas(R"(
    - name: View
      components:
        - @(100, 100, 200, 300)
        - Image
        - RectClipper
        - RecyclingScroller: {content: $content, cellTemplate: $cell, cellCount: 100, verticalScrollbar: $bar}
      children: [{id: content, name: Content, components: [UiRect]}]
    - {id: cell, components: [UiRect, Image]}
    - id: bar
      name: Bar
      components: [@(300, 100, 20, 300), Image, Scrollbar: {direction: Down, handle: $handle}]
      children: [{id: handle, components: [UiRect: {stretch: true}]}]
)");
        view = Find<RecyclingScroller>("View");
        view->onBindCell.Add([](Ref<SceneObject> cell, int index) { cell->SetName(std::to_string(index)); });
        // The count is set once the handler is in place, since a cell bound before that would have
        // no number as its name.
        view->SetCellCount(100);
    }

    /// Drags upward by that much, and lets go after holding still.
    void Pull(float distance) {
        Player::Press({200, 200});
        Player::MoveTo({200, 200 + distance});
        // Holding still for a second takes the speed out of the drag, so letting go does not start
        // a fling. The position is noted before the release, while the view may still be pulled
        // beyond its end.
        Play(1s);
        pulledTo = view->Scrolled().y;
        Player::Release({200, 200 + distance});
        Play(2s);
    }

    static std::string NameAt(Vector2 point) {
        // Hits come with the frontmost first. Outside of everything the answer is an empty name,
        // and where no cell lies it is the view itself.
        const std::vector<PointerHit> hits = UiEvents::HitsAt(point);
        return hits.empty() ? "" : hits[0].object->Name();
    }

    Ref<RecyclingScroller> view;
    float pulledTo = 0;
};

TEST_F(ScrollTest, ContentFollowsTheDragAndSpringsBackFromBeyondTheEnd) {
    // A negative distance drags the content down past its start. The view follows with resistance,
    // by less than the 100 dragged, and returns to 0.
    Pull(-100);
    EXPECT_THAT(pulledTo, testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
    EXPECT_NEAR(view->Scrolled().y, 0, 0.02);
    Pull(130);
    EXPECT_NEAR(view->Scrolled().y, 130, 0.02);
    // This point is 10 below the top edge. With 130 scrolled away that is 140 into the content,
    // which is in cell 1.
    EXPECT_EQ(NameAt({200, 390}), "1");
    EXPECT_EQ(NameAt({200, 410}), "");
}

TEST_F(ScrollTest, AFlingCoastsAndASnappingViewRestsOnACell) {
    // Unlike Pull, this lets go without a rest, so the view goes on well beyond the 130 dragged.
    Player::Drag({200, 150}, {200, 280});
    Play(5s);
    const float coasted = view->Scrolled().y;
    EXPECT_GT(coasted, 300);

    view->snapping = true;
    Play(2s);
    EXPECT_NEAR(view->Scrolled().y, std::round(coasted / 100) * 100, 0.02);
    view->ScrollTo({});
    // 160 lies between two cells, and the nearer edge is at 200.
    Pull(160);
    EXPECT_NEAR(view->Scrolled().y, 200, 0.02);
}

TEST_F(ScrollTest, WheelAndScrollbarMoveItAndAFewCellsServeAll) {
    Player::Scroll({200, 200}, {0, -2});
    Step();
    EXPECT_NEAR(view->Scrolled().y, 120, 0.02);
    EXPECT_NEAR(Find<Scrollbar>("Bar")->Value(), 120.0 / 9700, 1e-5);

    // The bar runs downward, so its handle is still near the top after the small wheel move. The
    // drag ends below the bar, and the view must stop at its limit of 9700.
    Player::Drag({310, 392}, {310, 50}, 30);
    EXPECT_NEAR(view->Scrolled().y, 9700, 0.02);
    EXPECT_EQ(NameAt({200, 110}), "99");
    // A window of 300 can touch at most four cells of 100, and cells that leave it are used again.
    EXPECT_LE(Find<Transform>("Content")->ChildCount(), 4);

    // Two cells are shorter than the view, so it returns to the start. Cell 0 is at the top, and
    // below the cells only the view itself is hit.
    view->SetCellCount(2);
    EXPECT_EQ(NameAt({200, 390}), "0");
    EXPECT_EQ(NameAt({200, 110}), "View");
}

}  // namespace
}  // namespace Engine
