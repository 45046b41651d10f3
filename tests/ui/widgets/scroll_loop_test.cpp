/*
 * Scrolls long lists that recycle a few row objects and checks which indices those objects show.
 * Init binds the items and tags each object with its index, Wheel moves the view one notch and one
 * frame at a time, and Shown reads the tags back in sibling order. The list catches up by one line
 * a frame, so a test must step often enough before it reads.
 */
#include "ui/widgets/scroll_loop.h"

#include "support/canvas_test.h"
#include "support/is_near.h"
#include "support/player.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::IsNear;

/// Items of 100 by 100 in a view of 300 by 300.
class ScrollLoopTest : public Testing::CanvasTest {
protected:
    ScrollLoopTest() {
        LoadCanvas(R"(
    - name: List
      id: list
      components:
        - UiRect: {anchor: [0, 0], pivot: [0, 1], offset: [0, 300], size: [300, 300]}
        - Image
        - ScrollView: {content: $grid}
        - ScrollLoop: {scrollRect: $list, gridRect: $grid, axis: Vertical}
        - ScrollLoopArrow: {scrollLoop: $list, left: $back, right: $on}
      children: [{id: grid, components: [UiRect: {anchor: [0, 1], pivot: [0, 1]}]}]
    - {name: Item, components: [UiRect: {anchor: [0, 1]}]}
    - {name: Back, id: back}
    - {name: On, id: on}
)");
        list = Find<ScrollLoop>("List");
        grid = list->gridRect->GetTransform();
    }

    void Init(int count) {
        // The tag comes from this action and the name from the list, so Shown can compare the two.
        list->InitChilds(count, FindObject("Item"), [count](int index, Ref<SceneObject> item) {
            EXPECT_TRUE(index >= 0 && index < count) << index;
            item->SetTag(std::to_string(index));
        });
    }

    /// The indices that the visible objects were bound to, in sibling order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const Ref<Transform>& child : grid->Children()) {
            if (!child->Owner().IsActive()) continue;
            EXPECT_EQ(child->Owner().Name(), "item" + child->Owner().Tag());
            shown.push_back(std::stoi(child->Owner().Tag()));
        }
        return shown;
    }

    void Wheel(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            // A positive count moves towards the end of the list, which is a negative scroll
            // delta.
            Testing::Player::Scroll({150, 150}, {0, notches > 0 ? -1.0F : 1.0F});
            Step();
        }
    }

    Ref<ScrollLoop> list;
    Ref<Transform> grid;
};

TEST_F(ScrollLoopTest, AThousandItemsScrollThroughFourObjects) {
    Init(1000);
    Step();
    EXPECT_FALSE(FindObject("Back"));
    EXPECT_TRUE(FindObject("On"));

    for (const int notches : {1, -1}) {
        // The grid can travel 1000 * 100 - 300 = 99700, so 1700 notches reach the end if each
        // moves about 59 or more.
        for (int i = 0; i < 1700; ++i) {
            Wheel(notches);
            const int first = std::min(static_cast<int>(grid->LocalPosition().y / 100), 996);
            ASSERT_THAT(Shown(), ElementsAre(first, first + 1, first + 2, first + 3));
            ASSERT_TRUE(IsNear(grid->Child(0).LocalPosition(), {0, -100.0F * first - 50, 0}));
        }
        EXPECT_EQ(list->IsInner(999), notches > 0);
        EXPECT_EQ(static_cast<bool>(FindObject("Back")), notches > 0);
        EXPECT_EQ(static_cast<bool>(FindObject("On")), notches < 0);
    }
    EXPECT_EQ(grid->ChildCount(), 4);
}

TEST_F(ScrollLoopTest, AJumpIsCaughtUpOneLineAFrame) {
    Init(100);
    grid->SetLocalPosition({0, 250, 0});
    Step();
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
    Step(5);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));
}

TEST_F(ScrollLoopTest, SeveralColumnsRecycleWholeLines) {
    list->lineCount = 2;
    Init(13);
    Wheel(2);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(IsNear(Find<Transform>("item9")->LocalPosition(), {100, -450, 0}));
    Wheel(10);
    // Seven lines hold 13 items, so the last line has one and the eighth object is hidden.
    // UpdateChilds must not bring it back, but scrolling up must.
    EXPECT_THAT(Shown(), ElementsAre(6, 7, 8, 9, 10, 11, 12));
    EXPECT_FALSE(FindObject("On"));
    list->UpdateChilds();
    EXPECT_THAT(Shown(), ElementsAre(6, 7, 8, 9, 10, 11, 12));
    Wheel(-10);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ScrollLoopTest, FewerItemsHideTheOldRowsAndKeepThemOutOfRecycling) {
    list->lineCount = 2;
    // Two columns need eight objects and one column needs four. The four left over must stay
    // hidden and must not be taken for recycling.
    Init(20);
    list->lineCount = 1;
    Init(10);
    Wheel(4);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));
    Wheel(-4);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));

    Init(2);
    list->SetIndex(1);
    // Two items fill 200 of the 300, so there is nowhere to scroll to.
    EXPECT_EQ(grid->LocalPosition().y, 0);
    Step(3);
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
    EXPECT_FALSE(FindObject("On"));
}

TEST_F(ScrollLoopTest, BindingARowMayLoadMoreItems) {
    list->lineCount = 2;
    // Index 8 is first bound while scrolling, and Init then replaces the action that is still
    // running. The note is too long for a string's inline buffer in common libraries, so its text
    // lives on the heap and is lost if the action is destroyed early. This action sets no tags, so
    // Shown also proves that the new one bound the rows.
    list->InitChilds(10, FindObject("Item"), [this, note = std::string(100, 'x')](int index, Ref<SceneObject>) {
        if (index == 8) Init(20);
        EXPECT_EQ(note, std::string(100, 'x')) << "The action outlives its replacement";
    });
    Wheel(2);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    Wheel(2);
    EXPECT_THAT(Shown(), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(ScrollLoopTest, SetIndexCentresALineAndOnlyAVerticalListStaysInside) {
    list->SetIndex(3);
    Init(0);
    EXPECT_EQ(grid->ChildCount(), 0);

    Init(100);
    list->SetIndex(50);
    // The middle of item 50 is at 5050, and half the view is 150. The jump to 500 stops at 100 *
    // 100 - 300 = 9700.
    EXPECT_EQ(grid->LocalPosition().y, 4900);
    EXPECT_THAT(Shown(), ElementsAre(49, 50, 51, 52));
    list->SetIndex(500);
    EXPECT_EQ(grid->LocalPosition().y, 9700);

    list->axis = ScrollLoop::Axis::Horizontal;
    list->spacing = {20, 10};
    Init(100);
    // A hundred steps of 120, less the last gap of 20, make 11980.
    EXPECT_EQ(list->gridRect->Size(), Vector2(11980, 110));
    list->SetIndex(0);
    // The middle of item 0 is at 60, and centring it gives 150 - 60 = 90. A vertical list would
    // have been held at its edge.
    EXPECT_EQ(grid->LocalPosition().x, 90);
    list->SetIndex(10);
    EXPECT_THAT(Shown(), ElementsAre(9, 10, 11, 12));
    EXPECT_TRUE(IsNear(grid->Child(1).LocalPosition(), {1260, 0, 0}));

    // The gap cancels the item's width, which leaves a step of zero between lines.
    list->spacing = {-100, 0};
    EXPECT_THROW(Init(5), Core::ArgumentError);
}

}  // namespace
