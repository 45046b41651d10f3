/*
 * Loads a small scene for one component or a few, sets values, plays time or sends events, and
 * checks the resulting objects, images, texts or rendered pixels. Components that move or animate
 * are read after a Step or Play, while switchers and toggles answer at once. Expected positions
 * and sizes follow from the speeds and offsets in the scene text. Two tests at the end deal with
 * types and calls that are given by name.
 */
#include <numbers>

#include "platform/canvas/toggle.h"
#include "platform/host/system.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "support/screenshot.h"
#include "vek/stage/anim_event_sender.h"
#include "vek/stage/arrow_animator.h"
#include "vek/stage/behaviour_action.h"
#include "vek/stage/event_item.h"
#include "vek/stage/motions.h"
#include "vek/stage/platform.h"
#include "vek/stage/slider_followers.h"
#include "vek/stage/state_ctrl.h"

namespace {

using namespace Engine;
using namespace Vek::Stage;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::LooksLike;

class ComponentsTest : public Testing::EngineTest {
protected:
    // The found object is dereferenced unchecked, so the name must belong to an object that
    // FindObject can see.
    static Transform& Placement(const std::string& name) { return FindObject(name)->GetTransform(); }
};

TEST_F(ComponentsTest, StateSwitchersShowTheNumberedState) {
    LoadSceneText(R"(
objects:
  - {name: Pages, components: [ActiveStateCtrl], children: [name: Zero, name: One]}
  - {name: Badge, components: [SelfActiveStateCtrl: {state: 2}]}
  - {name: Lamp, components: [Image, ImageStateCtrl: {colors: ["#f00", "#0f0"]}]}
)");
    const auto sprites =
        std::vector{std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    Find<ImageStateCtrl>("Lamp")->sprites = sprites;
    // Collected once, before the badge can be hidden by show(), so that it still receives later
    // values.
    const auto switchers = FindComponents<StateCtrl>();
    const auto show = [&](int value) {
        for (const auto& switcher : switchers) switcher->SetValue(value);
        return std::vector<bool>{bool(FindObject("Zero")), bool(FindObject("One")), bool(FindObject("Badge"))};
    };
    EXPECT_THAT(show(1), ElementsAre(false, true, false));
    // Pages has no third child, so state 2 hides both of its children, while the badge appears in
    // exactly its own state.
    EXPECT_THAT(show(2), ElementsAre(false, false, true));
    EXPECT_EQ(Find<Image>("Lamp")->GetSprite(), sprites[2]);
    // There are three sprites but two colours: state 2 changes the sprite and keeps the green of
    // state 1.
    EXPECT_EQ(Find<Image>("Lamp")->GetColor(), Color::Green());
    EXPECT_THROW(show(-1), Core::IndexError);
}

TEST_F(ComponentsTest, AToggleGroupRootSwitchesItsFirstToggleOnAndGroupsTheRest) {
    LoadSceneText(R"(
objects:
  - components: [ToggleGroup, ToggleGroupRoot]
    children: [{name: A, components: [Toggle]}, {name: B, components: [Toggle: {on: true}]}]
)");
    // The first toggle wins although B was loaded as on, and from then on switching one on
    // switches the other off.
    EXPECT_TRUE(Find<Toggle>("A")->IsOn() && !Find<Toggle>("B")->IsOn());
    Find<Toggle>("B")->SetOn(true);
    EXPECT_FALSE(Find<Toggle>("A")->IsOn());
}

TEST_F(ComponentsTest, FollowersShowASlidersValue) {
    LoadSceneText(R"(
objects:
  - {name: Slider, id: slider, components: [Slider: {value: 0.456}]}
  - {name: Bar, components: [Image, SliderItem: {slider: $slider}]}
  - {name: Label, components: [Text, SliderText: {slider: $slider}]}
)");
    // The followers need one frame to pick up the loaded value; the change below reaches them
    // without another.
    Step();
    EXPECT_EQ(Find<Image>("Bar")->FillAmount(), 0.456F);
    // 45.6 percent is rounded, not cut.
    EXPECT_EQ(Find<Text>("Label")->GetText(), "46%");
    Find<Slider>("Slider")->SetValue(0.75F);
    EXPECT_EQ(Find<Image>("Bar")->FillAmount(), 0.75F);
    EXPECT_EQ(Find<Text>("Label")->GetText(), "75%");
}

TEST_F(ComponentsTest, AnArrowShootsFromStartToEndAgainAndAgain) {
    LoadSceneText(R"(
objects:
  - name: Hint
    scale: 2
    components: [ArrowAnimator: {arrow: $arrow, start: $start, end: $end}]
    children:
      - {id: arrow, active: false, components: [UiRect: {pivot: [0, 0.5]}, Image]}
      - {id: start, position: [10, 0, 0]}
      - {id: end, position: [10, 120, 0]}
)");
    const auto animator = Find<ArrowAnimator>("Hint");
    // The path is 120 long in the units of Hint, and its scale of 2 must not enter into the
    // arrow's size.
    const UiRect& arrow = animator->arrow->GetUiRect();
    animator->Play();
    Play(0.15s);
    EXPECT_TRUE(arrow.IsActive());
    // The arrow grows by 600 a second: 90 after 0.15 s and the full 120 at 0.2 s. The reading at
    // 0.25 s is 0.05 s into the next shot, hence 30.
    EXPECT_NEAR(arrow.Size().x, 90, 1);
    // The point 120 along the arrow's own x axis meets the end, so the arrow is both placed at the
    // start and turned the right way.
    EXPECT_LT(Distance(arrow.GetTransform().PointToWorld({120, 0, 0}), animator->end->Position()), 0.01F);
    Play(0.1s);
    EXPECT_NEAR(arrow.Size().x, 30, 1);
    // Playing again begins a fresh shot, so 0.1 s later the arrow measures 60.
    animator->Play();
    Play(0.1s);
    EXPECT_NEAR(arrow.Size().x, 60, 1);
}

TEST_F(ComponentsTest, AnAttachmentFollowsTheNamedChildWhileThereIsOne) {
    LoadSceneText(R"(
objects:
  - {name: Runner, rotation: [0, 0, 90], children: [name: Head]}
  - {name: Hat, components: [AttachController: {attach_child_name: Head, offset: [0, 1, 0]}]}
)");
    const auto hat = Find<AttachController>("Hat");
    hat->Attach(Placement("Runner"));
    // The offset is added along the world's axes; turned with the runner's 90 degrees it would
    // point along -x.
    EXPECT_EQ(Placement("Hat").Position(), Vector3(0, 1, 0));
    // Attaching to nothing keeps the present target, so the hat still follows the runner to x = 5
    // and takes on its rotation.
    hat->Attach({});
    Placement("Runner").SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Placement("Hat").Position(), Vector3(5, 1, 0));
    EXPECT_NEAR(Placement("Hat").Euler().z, 90, 0.01);

    // A target without a child named Head ends the following, and the hat stays where it was when
    // the runner moves back.
    hat->Attach(SceneObject::Create("Headless")->GetTransform());
    Placement("Runner").SetPosition({});
    Step();
    EXPECT_EQ(Placement("Hat").Position(), Vector3(5, 1, 0));
}

TEST_F(ComponentsTest, SignsFaceTheCameraAndBob) {
    LoadSceneText(R"(
objects:
  - {rotation: [30, 0, 0], components: [Camera]}
  - {name: Sign, position: [0, 10, 0], components: [LookCamera, UpDownFloat: {speed: 2, range: 3}]}
)");
    // The height is 10 + 3 * sin(2t), whose period is pi. A quarter of it gives the peak of 13,
    // and two more quarters the low of 7.
    const Duration quarterPeriod(std::numbers::pi / 4);
    Play(quarterPeriod);
    EXPECT_NEAR(Placement("Sign").Position().y, 13, 0.01);
    Play(2 * quarterPeriod);
    EXPECT_NEAR(Placement("Sign").Position().y, 7, 0.01);
    // The sign takes over the camera's tilt of 30 degrees.
    EXPECT_NEAR(Placement("Sign").Euler().x, 30, 0.01);
}

TEST_F(ComponentsTest, AScrollingTextureChangesTheRenderedPixels) {
    LoadSceneText(R"(
objects:
  - components: [Canvas]
    children: [{name: Belt, components: [UiRect: {stretch: true}, TextureImage, UVAnimator: {uvSpeed: [0.5, 0]}]}]
)");
    const auto stripes = std::make_shared<Texture>(2, 1, ByteColor::From(Color::Red()));
    stripes->SetPixel(1, 0, ByteColor::From(Color::Blue()));
    // Without blending between the two texels, each screen pixel is plainly red or blue.
    stripes->filter = TextureFilter::Nearest;
    Find<TextureImage>("Belt")->SetTexture(stripes);
    EXPECT_THAT(Testing::Screenshot().At(100, 100), LooksLike(Color::Red()));
    // Half a texture width a second moves the two-pixel texture by one pixel, which brings blue to
    // where red was.
    Play(1s);
    EXPECT_THAT(Testing::Screenshot().At(100, 100), LooksLike(Color::Blue()));
}

TEST_F(ComponentsTest, TheFrameCounterDropsTheTimeBeyondASecond) {
    LoadSceneText("objects: [{name: Fps, components: [Text, FPSText]}]");
    // With the game clock stopped, the counter has to go by real frame time.
    Time::SetScale(0);
    frameTime = 0.4;
    // Three frames of 0.4 s make 1.2 s, which completes a second and shows 3. The next three make
    // 0.75 s, so the old text stays until a fourth frame.
    Step(3);
    EXPECT_EQ(Find<Text>("Fps")->GetText(), "FPS:3");
    frameTime = 0.25;
    Step(3);
    EXPECT_EQ(Find<Text>("Fps")->GetText(), "FPS:3");
    Step();
    EXPECT_EQ(Find<Text>("Fps")->GetText(), "FPS:4");
}

TEST_F(ComponentsTest, AnAnimationEventIsRelayedByName) {
    LoadSceneText(R"(
objects:
  - {name: Effect, id: effect, components: [EffectController: {finishAction: DeActive}]}
  - {name: Model, components: [AnimEventSender: {eventListener: $effect}]}
)");
    // An event that the listener does not know is merely logged, while "Finished" triggers the
    // finish action and deactivates the effect.
    for (const char* name : {"Unheard", "Finished"}) Find<AnimEventSender>("Model")->SendEvent(name);
    EXPECT_FALSE(FindObject("Effect"));
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), ElementsAre("SendEvent--->Unheard", "SendEvent--->Finished"));
}

TEST(EventItemTest, ResolvesItsEnumerationAndValue) {
    const auto item = [](const char* type, const char* value) {
        EventItem made;
        // The fields are filled by name through reflection, so type and value arrive as plain
        // text.
        Core::TypeOf<EventItem>().FindDataMember("type")->Set(Core::Instance::Of(made), type);
        Core::TypeOf<EventItem>().FindDataMember("value")->Set(Core::Instance::Of(made), value);
        return made;
    };
    EXPECT_EQ(item("Vek.Stage.StartType", "WhenDisabled").Value().As<StartType>(), StartType::WhenDisabled);
    // A known type with an unknown name fails in parsing. An unknown type gives a null Type(), and
    // asking for its value throws a different error.
    EXPECT_THROW(item("Vek.Stage.StartType", "Never").Value(), Core::FormatError);
    EXPECT_EQ(item("Nowhere.Kind", "A").Type(), nullptr);
    EXPECT_THROW(item("Nowhere.Kind", "A").Value(), Core::ArgumentError);
}

TEST_F(ComponentsTest, ADesktopHasNoStoreAndOpensTheSocialPageInTheBrowser) {
    std::string opened;
    // The replaced opener keeps a real browser from starting; the comma expression stores the
    // address and then reports success.
    System::SetUrlOpener([&](const std::string& url) { return opened = url, true; });
    EXPECT_THROW(Platform::OpenAppMarket(), Core::NotSupportedError);
    // The method is found by the names of its type and itself, as a binding in a scene would give
    // them.
    EventBinding{.type = "Vek.Stage.Platform", .call = "OpenSocialPage"}.Invoke({});
    EXPECT_EQ(opened, Platform::socialPageUrl);
}

}  // namespace
