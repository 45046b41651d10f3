/*
 * Checks where rectangles end up on the screen when the screen, their parent, their anchors or the
 * camera change. Each test changes one of these and compares the result with coordinates worked
 * out from the YAML. ExpectOnScreen does the comparing for overlay and camera canvases alike, by
 * projecting two opposite corners. Rectangles are given as left, bottom, width and height.
 */
#include "platform/assets/resources.h"
#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

class LayoutTest : public Testing::CanvasTest {
protected:
    // Corners 0 and 2 are the lower left and the upper right. Each may be off by less than a tenth
    // of a pixel, which leaves room for the rounding in the projection.
    void ExpectOnScreen(const std::string& name, Rect expected) {
        const Ref<UiRect> rect = Find<UiRect>(name);
        const Ref<Camera> camera = rect->GetComponentInParents<Canvas>()->EventCamera();
        EXPECT_LT(Distance(CanvasToScreen(rect->WorldCorners()[0], camera), expected.Min()), 0.1F) << name;
        EXPECT_LT(Distance(CanvasToScreen(rect->WorldCorners()[2], camera), expected.Max()), 0.1F) << name;
    }
};

TEST_F(LayoutTest, RectanglesFollowTheScreenThroughEveryShape) {
    LoadSceneText(R"(
objects:
  - components: [Canvas, ScreenFit]
    children:
      - name: Panel
        components: [UiRect: {stretch: true, size: [-40, -40]}]
        children:
          - name: Corner
            components:
              - UiRect: {anchor: [1, 1], pivot: [1, 1], offset: [-10, -10], size: [100, 50]}
              - PortraitPlacement: {anchor: [1, 0], offset: [-10, 60]}
)");
    // At 1280 by 720 the panel ends 20 before the edge and the corner another 10, so its right
    // side is at 1250 and its left at 1150. The second screen scales by 1.5. The third is upright,
    // scales by 0.5 and uses the portrait placement at the lower right. The last row repeats the
    // first to show that the portrait values are undone.
    const struct {
        int width;
        int height;
        Rect corner;
    } screens[] = {{1280, 720, {1150, 640, 100, 50}},
                   {2400, 1080, {2205, 960, 150, 75}},
                   {360, 800, {295, 15, 50, 25}},
                   {1280, 720, {1150, 640, 100, 50}}};
    ExpectOnScreen("Corner", screens[0].corner);
    for (const auto& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        Step();
        ExpectOnScreen("Corner", screen.corner);
    }
}

TEST_F(LayoutTest, TransformAndOffsetAreOnePosition) {
    LoadCanvas(R"(
    - name: Panel
      components: [@(100, 100, 400, 200)]
      children: [{name: Item, components: [UiRect: {anchor: [1, 0], size: [20, 20]}]}]
)");
    const Ref<UiRect> item = Find<UiRect>("Item");
    item->GetTransform().SetPosition({450, 130, 0});
    // The anchor is the panel's lower right corner at (500, 100), so the position (450, 130) is an
    // offset of (-50, 30).
    EXPECT_EQ(item->Offset(), Vector2(-50, 30));
    Find<UiRect>("Panel")->SetWidth(600);
    // The wider panel moves the anchor to x 700. The offset stays, which puts the item's centre at
    // (650, 130).
    ExpectOnScreen("Item", {640, 120, 20, 20});

    item->GetTransform().SetParent(Find<Transform>("Canvas"), Keep::World);
    ExpectOnScreen("Item", {640, 120, 20, 20});
    item->GetTransform().SetParent(Find<Transform>("Panel"), Keep::Local);
    // On the canvas the anchor was at (1280, 0), so staying in place turned the offset into (-630,
    // 130). Keep::Local carries this offset over to the panel's anchor at (700, 100), and the item
    // moves to (70, 230).
    EXPECT_EQ(item->Offset(), Vector2(-630, 130));
    ExpectOnScreen("Item", {60, 220, 20, 20});
}

TEST_F(LayoutTest, SettingTheSizeKeepsStretchedAnchors) {
    LoadCanvas("    - {name: Bar, components: [UiRect: {stretch: true}]}");
    Find<UiRect>("Bar")->SetSize({200, 20});
    // With stretched anchors the size is kept as a difference from the parent: 200 - 1280 and 20 -
    // 720.
    EXPECT_EQ(Find<UiRect>("Bar")->ExtraSize(), Vector2(-1080, -700));
    ExpectOnScreen("Bar", {540, 350, 200, 20});
}

TEST_F(LayoutTest, AWindowFitsTheCanvasThatItIsClonedOrMovedInto) {
    WriteAsset("Window.yaml", R"(
object:
  components: [UiRect: {stretch: true}, Canvas]
  children: [{name: Icon, components: [Image]}]
)");
    LoadCanvas("    - {name: Frame, components: [@(0, 0, 400, 200)]}");
    const Ref<SceneObject> original = Resources::LoadTemplate("Window");
    const Ref<SceneObject> cloned = Clone(original, Find<Transform>("Frame"));
    EXPECT_EQ(cloned->GetComponent<UiRect>()->Size(), Vector2(400, 200));
    ExpectOnScreen("Icon", {150, 50, 100, 100});
    // The first window has to go, since the next lookup of Icon by name could find the old one.
    DestroyNow(cloned);

    const Ref<SceneObject> moved = Clone(original);
    // Without a parent the window is a canvas of its own and fills the screen. Moved into the
    // frame, it must give that size up and fit 400 by 200.
    EXPECT_EQ(moved->GetComponent<UiRect>()->Size(), Screen::Size());
    moved->GetTransform().SetParent(Find<Transform>("Frame"));
    ExpectOnScreen("Icon", {150, 50, 100, 100});
}

TEST_F(LayoutTest, ACanvasInFrontOfACameraCoversItsView) {
    LoadSceneText(R"(
objects:
  - {id: eye, name: Eye, position: [3, 4, 5], rotation: [30, 70, 0], components: [Camera]}
  - components: [Canvas: {camera: $eye, cameraDistance: 10}, ScreenFit: {designSize: [640, 360]}]
    children: [{name: Box, components: [UiRect: {offset: [100, 0]}]}]
)");
    // The camera turns after loading, so the canvas has to follow it in the next step to keep
    // covering the view.
    Find<Transform>("Eye")->SetEuler({-10, 200, 5});
    Step();
    // The design size is half the screen, so everything doubles: the offset of 100 puts the centre
    // at (840, 360), and the box measures 200.
    ExpectOnScreen("Box", {740, 260, 200, 200});
    const std::optional<Vector2> local = Find<UiRect>("Box")->ScreenToLocal({860, 320}, Find<Camera>("Eye"));
    // The point is (20, -40) pixels from the centre, which is (10, -20) in canvas units.
    EXPECT_LT(Distance(local.value(), {10, -20}), 0.1F);
}

}  // namespace
}  // namespace Engine
