/*
 * Drags a card with a simulated pointer over UI baskets and over sprite baskets, and checks where
 * it ends up and who receives it. A test loads one of two matching scenes, then calls CarryTo to
 * press and move, and DropAt to release. Begin and end events and the baskets' receipts go into
 * one shared list, so their order can be compared.
 */
#include "foundation/components/dragable_component.h"
#include "foundation/components/sprite_render_dragable.h"
#include "platform/render/camera.h"
#include "support/canvas_test.h"
#include "support/is_near.h"
#include "support/player.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::IsNear;
namespace Player = Testing::Player;

// Global because the scene loader creates the baskets, which leaves no chance to hand them a list.
// The fixture's constructor empties it for each test.
std::vector<std::string> happened;

class Basket : public Behaviour, public IDropable {
public:
    bool OnDrop(const Ref<SceneObject>& dropped, const PointerEvent& /*event*/) override {
        happened.push_back(Owner().Name() + " got " + dropped->Name());
        return false;
    }
    static void Describe(Core::TypeBuilder<Basket>& type) { type.Name("Basket").Base<Behaviour>(); }
};
REGISTER_TYPE(Basket);

// World positions that fit both scenes. The canvas has 72 units to one world unit: offset [216,
// -144] is (3, -2) and [-216, 72] is (-3, 1).
constexpr Vector3 kHome(-3, 1, 0);
constexpr Vector3 kBaskets(3, -2, 0);

class DragTest : public Testing::CanvasTest {
protected:
    DragTest() { happened.clear(); }

    template <class Dragable>
    Dragable& Watch() {
        Dragable& card = *Find<Dragable>("Card");
        card.onBeginDrag.Add([] { happened.emplace_back("begin"); });
        card.onEndDrag.Add([] { happened.emplace_back("end"); });
        return card;
    }

    // Needs a loaded scene with a main camera, so load the cards or sprites first.
    static Vector2 OnScreen(Vector3 world) { return Camera::Main()->WorldToScreen(world).XY(); }
    Vector3 CardPosition() { return Find<Transform>("Card")->Position(); }

    // Leaves the pointer down, so DropAt has to follow. The second of play gives the card time to
    // catch up with the pointer.
    void CarryTo(Vector3 goal) {
        Player::Press(OnScreen(CardPosition()));
        Player::MoveTo(OnScreen(goal));
        Play(1s);
    }

    void DropAt(Vector3 goal) {
        Player::Release(OnScreen(goal));
        Step();
    }

    /// In both scenes a cover that receives nothing lies over two baskets, and the card is a basket itself.
    DragableComponent& LoadCards() {
        // Later siblings lie on top, so Near covers Far and Cover hides both. The card names Prize
        // as its owner, which makes Prize the object that is delivered.
        LoadSceneText(R"(
objects:
  - {id: camera, position: [0, 0, -10], components: [{Camera: {orthographic: true}}]}
  - {name: Prize, id: prize}
  - components: [{Canvas: {camera: $camera, cameraDistance: 10}}, CanvasRaycaster]
    children:
      - {name: Far, components: [{UiRect: {offset: [216, -144]}}, Image, Basket]}
      - {name: Near, components: [{UiRect: {offset: [216, -144]}}, Image, Basket]}
      - {name: Cover, components: [{UiRect: {offset: [216, -144]}}, Image]}
      - {name: Card, components: [{UiRect: {offset: [-216, 72]}}, Image, Basket, {DragableComponent: {owner: $prize}}]}
)");
        Step();
        return Watch<DragableComponent>();
    }

    SpriteRenderDragable& LoadSprites() {
        WritePicture("Square", Texture(100, 100, {255, 255, 255, 255}));
        // The camera looks along z from -10, so a smaller z is nearer: the card at -1, then Cover
        // at 1, Near at 2 and Far at 3.
        LoadSceneText(R"(
objects:
  - {position: [0, 0, -10], components: [{Camera: {orthographic: true}}, SpriteRaycaster]}
  - {name: Near, position: [3, -2, 2], components: [{SpriteRenderer: {sprite: Square}}, Basket]}
  - {name: Far, position: [3, -2, 3], components: [{SpriteRenderer: {sprite: Square}}, Basket]}
  - {name: Cover, position: [3, -2, 1], components: [{SpriteRenderer: {sprite: Square}}]}
  - {name: Card, position: [-3, 1, -1], components: [{SpriteRenderer: {sprite: Square}}, Basket, SpriteRenderDragable]}
)");
        Step();
        return Watch<SpriteRenderDragable>();
    }
};

TEST_F(DragTest, CardFollowsThePointerAndItsOwnerLandsInTheNearestBasket) {
    const DragableComponent& card = LoadCards();
    CarryTo(kBaskets);
    EXPECT_TRUE(card.IsDraging());
    EXPECT_TRUE(IsNear(CardPosition(), kBaskets));
    // The event data is shared by all cards and is set only while a drag lasts; after the drop it
    // is empty again.
    EXPECT_EQ(DragableComponent::currentEventData.value().position, OnScreen(kBaskets));
    DropAt(kBaskets);
    // Near alone receives the prize, even though its OnDrop returns false and Far lies right
    // behind it.
    EXPECT_THAT(happened, ElementsAre("begin", "end", "Near got Prize"));
    EXPECT_FALSE(card.IsDraging() || DragableComponent::currentEventData);
    EXPECT_TRUE(IsNear(CardPosition(), kBaskets));
}

TEST_F(DragTest, CardDroppedOnNothingCanGoHome) {
    LoadCards().resetPosOnDrop = true;
    CarryTo({0, 3, 0});
    DropAt({0, 3, 0});
    // The way home takes time, so the position is compared only after a second of play.
    Play(1s);
    EXPECT_THAT(happened, ElementsAre("begin", "end"));
    EXPECT_TRUE(IsNear(CardPosition(), kHome));
}

TEST_F(DragTest, NeitherKindMovesWhileSwitchedOff) {
    for (const bool sprite : {false, true}) {
        (sprite ? LoadSprites().active : LoadCards().active) = false;
        // Read after loading, because each pass of the loop starts with a fresh scene.
        const Vector3 before = CardPosition();
        CarryTo(kBaskets);
        DropAt(kBaskets);
        EXPECT_EQ(CardPosition(), before);
        EXPECT_THAT(happened, testing::IsEmpty());
    }
}

TEST_F(DragTest, CardOnAnOverlayStaysPutButIsStillDelivered) {
    LoadCanvas(R"(
    - {name: Bin, components: [@(300, 0, 100, 100), Image, Basket]}
    - {name: Card, components: [@(0, 0, 100, 100), Image, {DragableComponent: {owner: $self}}]}
)");
    const Vector3 before = CardPosition();
    // The pointer goes from the card's centre to the bin's: 300 + 100 / 2 = 350. No begin or end
    // is listed, since Watch was not called here.
    Player::Drag({50, 50}, {350, 50});
    EXPECT_EQ(CardPosition(), before);
    EXPECT_THAT(happened, ElementsAre("Bin got Card"));
    EXPECT_FALSE(log.Messages(Core::LogLevel::Info).empty());
}

TEST_F(DragTest, SpriteIsCarriedInFrontAtItsOwnDepthIntoTheNearestBasket) {
    const SpriteRenderDragable& card = LoadSprites();
    CarryTo(kBaskets);
    // Only x and y follow the pointer; z stays at the card's own -1.
    EXPECT_TRUE(IsNear(CardPosition(), {3, -2, -1}));
    EXPECT_EQ(card.GetComponent<SortingGroup>()->sortingLayer.Name(), "drag");
    EXPECT_EQ(card.GetComponent<SortingGroup>()->sortingOrder, 100);
    DropAt(kBaskets);
    EXPECT_THAT(happened, ElementsAre("begin", "end", "Near got Card"));
    // A group that was added just for the drag is gone after the drop.
    EXPECT_FALSE(card.GetComponent<SortingGroup>());
}

TEST_F(DragTest, SpriteKeepsTheSortingGroupThatItHad) {
    const Ref<SortingGroup> group = LoadSprites().Owner().AddComponent<SortingGroup>();
    group->sortingOrder = 7;
    CarryTo(kBaskets);
    EXPECT_EQ(group->sortingOrder, 100);
    DropAt(kBaskets);
    // The drag borrows an existing group and must give it back with its old values. The assertion
    // stops the test before a destroyed group is read.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->sortingLayer.Name(), "Default");
    EXPECT_EQ(group->sortingOrder, 7);
}

}  // namespace
