/*
 * Drives a loaded canvas with simulated mouse, finger and key input and checks which objects hear
 * which events, and in what order. Probe components attached to the objects append "name event"
 * entries to one shared list. A test acts through Player, then calls Heard(), which runs a step,
 * hands over the list and empties it, so one expectation covers whatever happened since the
 * previous call. Under() leaves events aside and asks which objects lie under a point, in the
 * order of the hits.
 */
#include "platform/canvas/button.h"
#include "platform/canvas/ui_events.h"
#include "platform/canvas/ui_group.h"
#include "support/canvas_test.h"
#include "support/player.h"

namespace Engine {
namespace {

namespace Player = Testing::Player;
using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the fixture, so entries that Heard() has not taken stay for whatever reads the
// list next.
std::vector<std::string> heard;

// Puts the owner's name first, so that one probe type can sit on several objects and the shared
// list still tells them apart.
struct Listener : Behaviour {
    void Hear(const std::string& what) { heard.push_back(Owner().Name() + " " + what); }
};

struct HoverProbe : Listener, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
};

struct PressProbe : Listener, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    void OnPointerDown(const PointerEvent& event) override { Hear("down " + std::to_string(event.pointerId)); }
    void OnPointerUp(const PointerEvent& event) override { Hear("up " + std::to_string(event.pointerId)); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }
};

struct DragProbe : Listener, DragPrepareHandler, BeginDragHandler, DragHandler, EndDragHandler, DropHandler {
    void OnDragPrepare(const PointerEvent&) override { Hear("prepare"); }
    void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
    // Rounding turns the float delta into a whole number that can be compared as text, as in "drag
    // 11".
    void OnDrag(const PointerEvent& event) override { Hear("drag " + std::to_string(std::lround(event.delta.x))); }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }
    // Records the dragged object as well as the receiver: "Bin drop List" means that Bin received
    // List.
    void OnDrop(const PointerEvent& event) override { Hear("drop " + event.dragged->Name()); }
};

struct KeyProbe : Listener, SelectHandler, DeselectHandler, MoveHandler {
    void OnSelect(const UiEvent&) override { Hear("select"); }
    void OnDeselect(const UiEvent&) override { Hear("deselect"); }
    void OnMove(const MoveEvent& event) override { Hear(event.direction.y > 0 ? "up" : "other"); }
};

struct LeftHalfFilter : Behaviour, RaycastFilter {
    // The limit at x = 150 runs through Item, which spans 100 to 200: the point `item` at x = 130
    // is let in, while x = 160 is refused.
    bool BlocksPoint(Vector2 point, const Ref<Camera>&) const override { return point.x < 150; }
};

class PointerTest : public Testing::CanvasTest {
protected:
    /// "Item" lies in the lower left of "List", and "Bin" to the right of both.
    PointerTest() {
        LoadCanvas(R"(
    - name: List
      components: [@(100, 100, 300, 300), Image]
      children: [{name: Item, components: [@(0, 0, 100, 100), Image]}]
    - {name: Bin, components: [@(500, 100, 100, 100), Image]}
)");
    }

    template <class Probe>
    void Attach(std::initializer_list<const char*> names) {
        for (const char* name : names) FindObject(name)->AddComponent<Probe>();
    }

    std::vector<std::string> Heard() {
        // The step comes before the list is taken, so that events raised by the frame itself are
        // included, such as the exit after Item moves away under a still mouse.
        Step();
        return std::exchange(heard, {});
    }

    static std::vector<std::string> Under(Vector2 point) {
        std::vector<std::string> names;
        for (const PointerHit& hit : UiEvents::HitsAt(point)) names.push_back(hit.object->Name());
        return names;
    }

    // `item` lies within both Item and List, `list` within List alone, and `bin` within Bin alone.
    const Vector2 item{130, 130};
    const Vector2 list{350, 350};
    const Vector2 bin{550, 130};
};

TEST_F(PointerTest, AClickBubblesAndNeedsBothEndsOnOneHandler) {
    Attach<PressProbe>({"List"});
    // Item has no press handler, so its press goes up to List. The release at another point still
    // finds List as the handler, which makes it a click. The mouse reports itself as pointer -1.
    Player::Press(item);
    Player::Release(list);
    EXPECT_THAT(Heard(), ElementsAre("List down -1", "List up -1", "List click"));

    // The release happens over Bin, yet the "up" goes to List, which took the press. With the two
    // ends on different handlers there is no click.
    Player::Drag(item, bin);
    EXPECT_THAT(Heard(), ElementsAre("List down -1", "List up -1"));

    // Losing focus ends a held press with an "up" but no click, so the handler is not left
    // pressed.
    Player::Press(item);
    Player::LoseFocus();
    EXPECT_THAT(Heard(), ElementsAre("List down -1", "List up -1"));

    Player::Click(item, kRightMouse);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, HoverCoversAncestorsAndNoticesWhatMovesUnderAStillMouse) {
    Attach<HoverProbe>({"List", "Item", "Bin"});
    Player::MoveTo(item);
    EXPECT_THAT(Heard(), ElementsAre("Item enter", "List enter"));
    // Item now spans x from 300 to 400 while the mouse stays at 130. List is still under it, so
    // Item alone reports an exit.
    Find<UiRect>("Item")->SetOffset({200, 0});
    EXPECT_THAT(Heard(), ElementsAre("Item exit"));
    Player::MoveTo(bin);
    EXPECT_THAT(Heard(), ElementsAre("List exit", "Bin enter"));

    // Pointer 0 is a finger: its hover ends with the release, so one click gives both enter and
    // exit. The mouse resting on Bin is not disturbed.
    Player::Click(list, 0);
    EXPECT_THAT(Heard(), ElementsAre("List enter", "List exit"));
}

TEST_F(PointerTest, ADragPastTheThresholdTakesThePressAwayAndEndsInADrop) {
    Attach<PressProbe>({"Item"});
    Attach<DragProbe>({"List", "Bin"});
    Player::Press(item);
    // Nine units stay below the default threshold and twenty exceed it. The first drag event then
    // carries the movement since the last position, 20 - 9 = 11, not the whole distance from the
    // press.
    Player::MoveTo(item + Vector2(9, 0));
    EXPECT_THAT(Heard(), ElementsAre("Item down -1", "List prepare"));
    Player::MoveTo(item + Vector2(20, 0));
    EXPECT_THAT(Heard(), ElementsAre("Item up -1", "List begin", "List drag 11"));
    // A step without movement repeats no drag event.
    EXPECT_THAT(Heard(), IsEmpty());
    // The jump from x = 150 to 550 arrives as a last drag of 400, then the drop target hears of it
    // before the drag ends.
    Player::Release(bin);
    EXPECT_THAT(Heard(), ElementsAre("List drag 400", "Bin drop List", "List end"));

    // With the threshold at 50, a movement of 40 remains a press. It ends at x = 170, still on
    // Item, and so counts as a click.
    Spawn<UiEvents>()->dragThreshold = 50;
    Player::Drag(item, item + Vector2(40, 0));
    EXPECT_THAT(Heard(), ElementsAre("Item down -1", "List prepare", "Item up -1", "Item click"));
}

TEST_F(PointerTest, FingersAreIndependent) {
    Attach<PressProbe>({"Item", "Bin"});
    // Both fingers are released over Bin, but each "up" goes to the object its own finger pressed,
    // and only finger 1 began there, so it alone clicks.
    Player::Press(item, 0);
    Player::Press(bin, 1);
    Player::Release(bin, 0);
    Player::Release(bin, 1);
    EXPECT_THAT(Heard(), ElementsAre("Item down 0", "Bin down 1", "Item up 0", "Bin up 1", "Bin click"));
}

TEST_F(PointerTest, APressMovesTheSelectionAndArrowsGoThere) {
    Attach<KeyProbe>({"List", "Bin"});
    // The first click selects List through its child, and the second adds nothing because List is
    // already selected. The click at (900, 600) hits no object and clears the selection, so the
    // last arrow key reaches nobody.
    Player::Click(item);
    Player::Click(list);
    Player::Click(bin);
    Player::Tap(Key::Up);
    Player::Click({900, 600});
    Player::Tap(Key::Up);
    EXPECT_THAT(Heard(), ElementsAre("List select", "List deselect", "Bin select", "Bin up", "Bin deselect"));
}

TEST_F(PointerTest, EachWayOfLettingThePointerThrough) {
    EXPECT_THAT(Under(item), ElementsAre("Item", "List"));
    Attach<LeftHalfFilter>({"List"});
    EXPECT_THAT(Under(item), ElementsAre("Item", "List"));
    // The filter sits on List, yet it also hides the child Item at this point.
    EXPECT_THAT(Under({160, 130}), IsEmpty());

    // A scale of zero leaves Item no area to hit. Zero depth alone, as set next, does not matter.
    Find<Transform>("Item")->SetLocalScale({});
    EXPECT_THAT(Under(item), ElementsAre("List"));
    Find<Transform>("Item")->SetLocalScale({1, 1, 0});
    // The flag on a graphic concerns that graphic only, so Item is still hit. The same flag on a
    // group, set below, covers the children too.
    Find<Graphic>("List")->catchesPointer = false;
    EXPECT_THAT(Under(item), ElementsAre("Item"));
    FindObject("List")->AddComponent<UiGroup>()->catchesPointer = false;
    EXPECT_THAT(Under(item), IsEmpty());

    EXPECT_THAT(Under(bin), ElementsAre("Bin"));
    Find<CanvasRaycaster>("Canvas")->SetEnabled(false);
    EXPECT_THAT(Under(bin), IsEmpty());
}

TEST_F(PointerTest, AHandlerMayDestroyTheCanvasOrThrow) {
    Attach<Button>({"Item", "Bin"});
    Attach<DragProbe>({"List"});
    Find<Button>("Bin")->onClick.Add([] { throw Core::ArgumentError("Jammed"); });
    Find<Button>("Item")->onClick.Add([] { DestroyNow(FindObject("Canvas")); });
    // Bin has to come first, since the click on Item destroys the canvas with both buttons while
    // its handler is still running. The second click on Item then meets an empty place.
    for (const Vector2 point : {bin, item, item}) {
        Player::Press(point);
        Player::Release(point);
    }
    Step(2);
    // Exactly one error is expected: the exception is logged without stopping later input, and the
    // clicks during and after the destruction log nothing.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Jammed")));
    EXPECT_FALSE(FindObject("Canvas"));
}

}  // namespace
}  // namespace Engine
