/*
 * Drives UIEventListener with simulated pointer and key input and checks what reaches its lists.
 * Note adds listeners that append a word to heard, and Heard returns the words so far and empties
 * them, so each check sees what came since the last one. Input from Player takes effect as frames
 * run. Later tests load their own canvas to cover passing events on, blocking clicks, scrolling
 * and snapping.
 */
#include "ui/views/ui_event_listener.h"

#include "platform/canvas/button.h"
#include "support/canvas_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "ui/views/snap_controller.h"

namespace Tarn::UI {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
namespace Player = Testing::Player;

class UIEventListenerTest : public Testing::CanvasTest {
protected:
    /// Three images on top of each other, in the middle of the screen.
    UIEventListenerTest() {
        // Later siblings lie on top, so Top gets the pointer first, and Middle has nothing of its
        // own that handles a click.
        LoadCanvas(R"(
    - {name: Bottom, components: [Image, Button]}
    - {name: Middle, components: [Image]}
    - {name: Top, components: [Image]}
)");
    }

    static Ref<UIEventListener> ListenerOf(const std::string& name) { return UIEventListener::Get(FindObject(name)); }

    template <class Event>
    void Note(Event& event, const std::string& word) {
        // The data parameter is generic because the lists carry different event types.
        event.Add([this, word](const Ref<SceneObject>&, const auto&) { heard += heard.empty() ? word : " " + word; });
    }

    std::string Heard() { return std::exchange(heard, {}); }

    /// Clicks in the last frame of that much time.
    void ClickAfter(Duration wait) {
        // Stops one frame short, as the Step below runs the frame that handles the click.
        // Successive calls thus put their clicks exactly wait apart.
        Play(wait - Duration(frameTime));
        Player::Press(centre);
        Player::Release(centre);
        Step();
    }

    const Vector2 centre{640, 360};
    std::string heard;
};

TEST_F(UIEventListenerTest, EveryEventReachesItsList) {
    UIEventListener& top = *ListenerOf("Top");
    const std::pair<UIEventListener::UIPointerEventDelegate&, const char*> lists[] = {
        {top.onEnter, "enter"}, {top.onExit, "exit"},           {top.onDown, "down"},       {top.onUp, "up"},
        {top.onClick, "click"}, {top.onDragPrepare, "prepare"}, {top.onBeginDrag, "begin"}, {top.onDrag, "drag"},
        {top.onEndDrag, "end"}, {top.onDrop, "drop"},           {top.onScroll, "scroll"}};
    for (const auto& [list, word] : lists) Note(list, word);
    Note(top.onSelect, "select");
    Note(top.onDeSelect, "deselect");
    Note(top.onMove, "move");

    Player::Drag(centre, centre + Vector2(30, 0), 1);
    EXPECT_EQ(Heard(), "enter select down prepare begin drag up click drop end");
    // Added after the drag because it is heard in frames where Top is selected. It comes once in
    // the two frames below, since the press beside the images takes the selection away.
    Note(top.onUpdateSelect, "selected");
    Player::Scroll(centre, {0, 1});
    Player::KeyDown(Key::Left);
    Player::Press({5, 5});
    Step(2);
    EXPECT_EQ(Heard(), "selected scroll move exit deselect");
}

TEST_F(UIEventListenerTest, QuickClicksPairUp) {
    Note(ListenerOf("Top")->onClick, "click");
    Note(ListenerOf("Top")->onDoubleClick, "double");
    // The third click starts a new pair and does not form a second double with the one before it.
    // At 0.5 s apart no clicks pair.
    for (int i = 0; i < 4; ++i) ClickAfter(0.3s);
    EXPECT_EQ(Heard(), "click click double click click double");
    for (int i = 0; i < 3; ++i) ClickAfter(0.5s);
    EXPECT_EQ(Heard(), "click click click");
}

TEST_F(UIEventListenerTest, AClickAfterASceneLoadIsSingle) {
    Note(ListenerOf("Top")->onDoubleClick, "double");
    FindObject("Top")->KeepAcrossLoads();
    // Loads between clicks a second apart must not make them look close together. The last click
    // comes 0.1 s after the one before it and still pairs, although a load lies between them.
    for (const Duration wait : {5s, 1s, 1s}) {
        ClickAfter(wait);
        LoadSceneText("objects: []");
    }
    EXPECT_EQ(Heard(), "");
    ClickAfter(0.1s);
    EXPECT_EQ(Heard(), "double");
}

TEST_F(UIEventListenerTest, AnObjectHasOneListener) {
    EXPECT_EQ(ListenerOf("Top"), ListenerOf("Top"));
    EXPECT_THROW(FindObject("Top")->AddComponent<UIEventListener>(), Core::InvalidOperationError);
    EXPECT_EQ(FindObject("Top")->GetComponents<UIEventListener>().size(), 1);
    EXPECT_EQ(ListenerOf("Top")->Rect(), Find<UiRect>("Top"));
}

TEST_F(UIEventListenerTest, PassedEventsGoToTheNextObjectToAllOrToThoseWithAComponent) {
    constexpr auto kClick = &PointerClickHandler::OnPointerClick;
    const Ref<UIEventListener> top = ListenerOf("Top");
    Find<Button>("Bottom")->onClick.Add([&] { heard += "button"; });
    const auto clickPassing = [&](const std::function<void(const PointerEvent*)>& pass) {
        // The previous listener refers to a pass that ended with its call, so it has to be gone
        // before the next click.
        top->onClick.Clear();
        top->onClick.Add([&](const Ref<SceneObject>&, const PointerEvent& data) { pass(&data); });
        Player::Click(centre);
        return Heard();
    };
    const auto named = [&](const Ref<Button>& button) { heard += " of " + button->Owner().Name(); };

    // By default the event goes to the next object, Middle, and ends there unheard. With false it
    // goes on through all objects below and reaches the button. Naming Button as a component picks
    // out Bottom, and the callback runs after its click was handled.
    EXPECT_EQ(clickPassing([&](auto* data) { top->PassEvent(data, kClick); }), "");
    EXPECT_EQ(clickPassing([&](auto* data) { top->PassEvent(data, kClick, false); }), "button");
    EXPECT_EQ(clickPassing([&](auto*) { top->PassEvent(nullptr, kClick, false); }), "");
    EXPECT_EQ(clickPassing([&](auto* data) { top->PassEvent<PointerClickHandler, Button>(data, kClick, true, named); }),
              "button of Bottom");
}

TEST_F(UIEventListenerTest, ObjectsThatAllPassAnEventOnHearItOnceEach) {
    for (const char* name : {"Top", "Middle", "Bottom"}) {
        Note(ListenerOf(name)->onClick, name);
        // Each listener passes the event one object down, and none of them gets it back from
        // below.
        ListenerOf(name)->onClick.Add([](const Ref<SceneObject>& go, const PointerEvent& data) {
            UIEventListener::Get(go)->PassEvent(&data, &PointerClickHandler::OnPointerClick);
        });
    }
    Player::Click(centre);
    Player::Click(centre);
    EXPECT_EQ(Heard(), "Top Middle Bottom Top Middle Bottom");
}

TEST_F(UIEventListenerTest, Empty4RaycastBlocksAButtonWhileDrawingNothing) {
    LoadCanvas(R"(
    - {name: Button, components: [@(0, 0, 200, 100), Image: {color: "#00ff00"}, Button]}
    - components: [@(0, 0, 100, 100), Empty4Raycast]
)");
    Find<Button>("Button")->onClick.Add([&] { heard += "button"; });
    // All 20000 pixels stay green although the second object covers the left half, where the click
    // at x = 50 is then blocked.
    EXPECT_EQ(Testing::Screenshot().Count(Color::Green()), 200 * 100);
    Player::Click({50, 50});
    EXPECT_EQ(Heard(), "");
    Player::Click({150, 50});
    EXPECT_EQ(Heard(), "button");
}

TEST_F(UIEventListenerTest, DraggingAnItemScrollsItsViewOnceThatIsSet) {
    LoadCanvas(R"(
    - name: View
      components: [@(0, 0, 200, 300), ScrollView: {content: $content}]
      children: [{id: content, name: Item, components: [@(0, -700, 200, 1000), Image]}]
)");
    const Ref<ScrollView> view = Find<ScrollView>("View");
    std::vector<float> seen;
    ListenerOf("Item")->onDrag.Add([&](const Ref<SceneObject>&, const auto&) { seen.push_back(view->Scrolled().y); });
    Player::Drag({100, 100}, {100, 200}, 2);
    ListenerOf("Item")->SetScrollRect(view);
    Player::Drag({100, 100}, {100, 200}, 2);
    // The first drag leaves the view at 0 in both its events. In the second, the first event still
    // finds 0 and the next finds 50, one of the two steps of 100 / 2.
    EXPECT_THAT(seen, testing::ElementsAre(0, 0, 0, 50));

    view->ScrollTo({});
    Player::Scroll({100, 100}, {0, -1});
    Step();
    EXPECT_EQ(view->Scrolled().y, view->wheelStep);
}

TEST_F(UIEventListenerTest, SnapControllerSnapsAfterEachDrag) {
    LoadCanvas(R"(
    - name: View
      components:
        - @(0, 0, 300, 100)
        - Image
        - RecyclingScroller: {content: $content, cellCount: 9, vertical: false, horizontal: true}
        - SnapController
      children: [{id: content, components: [UiRect]}]
)");
    const Ref<RecyclingScroller> scroller = Find<RecyclingScroller>("View");
    // Each drag moves 130 to the left, from 0 to 130 and then from 100 to 230. Holding still for a
    // second must not start a snap; the release brings the view back by 30.
    for (const float rest : {100.0F, 200.0F}) {
        Player::Press({250, 50});
        Player::MoveTo({120, 50});
        Play(1s);
        EXPECT_FALSE(scroller->snapping);
        EXPECT_NEAR(scroller->Scrolled().x, rest + 30, 0.02);
        Player::Release({120, 50});
        Play(2s);
        EXPECT_NEAR(scroller->Scrolled().x, rest, 0.02);
    }
}

}  // namespace
}  // namespace Tarn::UI
