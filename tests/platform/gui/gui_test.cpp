/*
 * Runs immediate-mode GUI code inside a spawned behaviour and checks it by the text shown, the
 * pixels drawn and the simulated input it answers. Each test hands Show a drawing function that
 * captures local variables by reference, so changing a variable and stepping a frame changes the
 * GUI. Groups, windows and scroll views lay out from the top of the screen, while pointer
 * positions and screen rectangles count from the bottom of a screen 720 high.
 */
#include "platform/canvas/ui_events.h"
#include "support/allocations.h"
#include "support/canvas_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "support/shown_text.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

struct Tool : GuiBehaviour {
    void OnDrawGui() override { draw(); }

    std::function<void()> draw;
};

class GuiTest : public CanvasTest {
protected:
    // The captured variables must outlive every frame that is run, as the tool goes on calling
    // draw. It is set before the first step because calling an empty function would throw.
    void Show(std::function<void()> draw) {
        tool = Spawn<Tool>();
        tool->draw = std::move(draw);
        Step(2);
    }

    Rect PlaceOf(const std::string& text) { return ShownText(*tool, text).screenRect; }

    Ref<Tool> tool;
};

TEST_F(GuiTest, GroupsLineTheirElementsUpAndSpacesPartThem) {
    float space = 0;
    Show([&] {
        Gui::BeginHorizontal(GuiStyle::Box, {.height = 100});
        Gui::Label("left");
        Gui::Space(space);
        Gui::Label("right");
        Gui::EndHorizontal();
        Gui::Space(space);
        Gui::Label("below");
    });
    const Rect right = PlaceOf("right");
    const Rect below = PlaceOf("below");
    EXPECT_EQ(right.y, PlaceOf("left").y);
    EXPECT_GT(right.x, PlaceOf("left").Max().x);
    // The group is 100 high, so the label beneath it ends near 620 from the bottom. The tolerance
    // leaves room for margins.
    EXPECT_NEAR(below.Max().y, 720 - 100, 10);

    space = 30;
    Step();
    // The same 30 moves one label right and the other down, since a space runs along the direction
    // of the group it is in.
    EXPECT_EQ(PlaceOf("right").x, right.x + 30);
    EXPECT_EQ(PlaceOf("below").y, below.y - 30);
}

TEST_F(GuiTest, AScaledButtonTakesClicksAndQuickTapsButNotCancelledPresses) {
    int clicks = 0;
    Show([&] {
        // The scale turns the space of 100 into 300 and the button into 80 by 60. Its middle is
        // therefore 330 below the top at x = 40, and a click at x = 85 just misses.
        Gui::SetScale({2, 3});
        Gui::Space(100);
        clicks += Gui::Button("Go", Color::White(), {40, 20}) ? 1 : 0;
    });
    const Vector2 center(40, 720 - 330);
    Player::Click(center);
    Player::Click({85, center.y});
    EXPECT_EQ(clicks, 1);

    // Press and release arrive with no frame between them and must still count as a click.
    Player::Press(center, 0);
    Player::Release(center, 0);
    Step(2);
    EXPECT_EQ(clicks, 2);

    Player::Press(center);
    Step();
    // Losing focus cancels the press, so it must not end as a click.
    Player::LoseFocus();
    Step(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuiTest, AWindowIsDraggedByItsTitleStaysOnScreenAndShieldsTheCanvas) {
    LoadCanvas("    - components: [@(0, 0, 1280, 720), Image]");
    Rect window{0, 0, 200, 100};
    Show([&] {
        // The dragged place is returned and has to be handed back in the next frame, or the window
        // would not move.
        window = Gui::BeginWindow(0, window, "Title");
        Gui::EndWindow();
    });
    // This starts 70 below the window's top, in its body, and so moves nothing. The next drag
    // starts 10 below the top, on the title.
    Player::Drag({100, 650}, {300, 450});
    EXPECT_EQ(window, (Rect{0, 0, 200, 100}));
    Player::Drag({100, 710}, {300, 610});
    EXPECT_EQ(window, (Rect{200, 100, 200, 100}));

    // The first point is now covered by the window and no longer reaches the image. The second was
    // uncovered when the window moved away.
    EXPECT_TRUE(UiEvents::HitsAt({300, 570}).empty());
    EXPECT_EQ(UiEvents::HitsAt({100, 650}).size(), 1U);
    EXPECT_LT(Screenshot().At(300, 570).r, 0.3F);

    // The drag alone would put the window at (1175, 705). It is held at 1280 - 200 = 1080 and 720
    // - 100 = 620.
    Player::Drag({300, 610}, {1275, 5});
    EXPECT_EQ(window, (Rect{1080, 620, 200, 100}));
}

TEST_F(GuiTest, AScrollViewFollowsTheWheelAndItsCallerAndAsksOnlyForRowsInSight) {
    Vector2 position;
    int asked = 0;
    Show([&] {
        // Counting anew on each draw leaves the number of rows asked for by the latest one.
        asked = 0;
        position = Gui::BeginScrollView(position, GuiStyle::Plain, {200, 60});
        Gui::Rows(10000, 20, [&](int row) {
            ++asked;
            Gui::Label(std::to_string(row));
        });
        Gui::EndScrollView();
    });
    // A view 60 high has room for three rows of 20.
    EXPECT_THAT(ShownStrings(*tool), ElementsAre("0", "1", "2"));

    Player::Scroll({50, 700}, {0, -1});
    Step(2);
    EXPECT_GT(position.y, 0);
    EXPECT_NE(ShownStrings(*tool).front(), "0");

    // The caller's own change of position is kept: 9000 rows of 20 bring row 9000 to the top.
    position.y = 9000 * 20;
    Step(3);
    EXPECT_EQ(position.y, 9000 * 20);
    EXPECT_THAT(ShownStrings(*tool), ElementsAre("9000", "9001", "9002"));
    // One row more than the three visible is allowed, but nothing near the full 10000.
    EXPECT_LE(asked, 4);
}

TEST_F(GuiTest, ChineseIsDrawnInItsOwnGlyphsUprightAndOnlyWhileActive) {
    // "上" has its long stroke at the foot, and "下" at the head.
    std::string text = "上";
    Show([&] { Gui::Label({100, 100, 0, 0}, text, {100, Color::Red()}); });
    const auto isBottomHeavy = [&] {
        const Screenshot shot;
        const Rect box = PlaceOf(text);
        // Screen rectangles start at their lower edge, so half the height from box.y is the foot
        // of the glyph.
        return shot.Count(Color::Red(), {box.x, box.y, box.width, box.height / 2}) > shot.Count(Color::Red()) / 2;
    };
    EXPECT_TRUE(isBottomHeavy());
    text = "下";
    EXPECT_FALSE(isBottomHeavy());

    tool->SetEnabled(false);
    EXPECT_EQ(Screenshot().Count(Color::Red()), 0);
}

TEST_F(GuiTest, MisuseIsLoggedAndTheNextFrameIsWhole) {
    bool faulty = false;
    Show([&] {
        // The window, scroll view and vertical group are all left open, yet the one error expected
        // is about the EndHorizontal that fits none of them.
        Gui::BeginWindow(0, {0, 0, 200, 200}, "Title");
        Gui::BeginScrollView({});
        Gui::BeginVertical();
        if (faulty) Gui::EndHorizontal();
        Gui::Label("fine");
    });
    faulty = true;
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("does not match")));
    faulty = false;
    Step();
    EXPECT_THAT(ShownStrings(*tool), ElementsAre("Title", "fine"));
    // GUI calls are allowed only while a behaviour is drawing.
    EXPECT_THROW(Gui::Label("outside"), Core::InvalidOperationError);
}

TEST_F(GuiTest, ASteadyFrameAllocatesNothing) {
    Show([] {
        // Both strings exceed the small-string buffer, so copying either into a std::string would
        // show up as an allocation.
        Gui::BeginWindow(0, {0, 0, 200, 200}, "A title too long for a small string");
        Gui::Toggle(true, "A caption too long for a small string");
        Gui::EndWindow();
    });
    // Counting starts after the frames that Show has run, which may still allocate.
    const AllocationCounter allocations;
    Step(3);
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
