/*
 * Runs small widgets through simulated frames and checks what they do to images, transforms and
 * the camera. A test builds its scene from YAML or by spawning objects, then feeds in values,
 * pointer events or screen sizes. Step and the fixture's Play(time) move the clock on, which the
 * animated widgets need before their results can be read; Play called on a widget starts that
 * widget instead. The last test needs no scene and looks at a header attribute's colours.
 */
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "support/canvas_test.h"
#include "support/is_near.h"
#include "support/player.h"
#include "ui/widgets/button_animator.h"
#include "ui/widgets/drag_finger_animator.h"
#include "ui/widgets/image_animtion.h"
#include "ui/widgets/inspector.h"
#include "ui/widgets/ui_particle_scaler.h"
#include "ui/widgets/value_displays.h"

namespace {

using namespace Engine;
using Tarn::UI::UIParticleScaler;
using Testing::IsNear;
using WidgetsTest = Testing::CanvasTest;
namespace Player = Testing::Player;

TEST_F(WidgetsTest, ASliderGroupFillsItsImagesInTurn) {
    LoadCanvas(R"(
    - {name: Bar, components: [SliderGroup: {Childs: [$a, $b, $c]}]}
    - {id: a, components: [Image]}
    - {id: b, components: [Image]}
    - {id: c, components: [Image]}
)");
    const Ref<SliderGroup> bar = Find<SliderGroup>("Bar");
    // Each image stands for a third of the range: 0.6 * 3 = 1.8 fills the first, 0.8 of the second
    // and nothing of the third.
    const std::pair<float, Vector3> cases[] = {
        {1 / 3.0F, {1, 0, 0}}, {0.6F, {1, 0.8F, 0}}, {1, {1, 1, 1}}, {0, {0, 0, 0}}};
    for (const auto& [value, fills] : cases) {
        bar->value = value;
        // The group gets a frame to carry the new value over to its images before they are read.
        Step();
        const auto& images = bar->Childs;
        EXPECT_TRUE(IsNear({images[0]->FillAmount(), images[1]->FillAmount(), images[2]->FillAmount()}, fills));
    }
}

TEST_F(WidgetsTest, AClickLightsTheStarsUpToItsPlace) {
    LoadCanvas(R"(
    - name: Rating
      components: [@(0, 0, 300, 100), StarGroups]
      children:
        - {components: [@(0, 0, 100, 100), Image, Button], children: [name: First]}
        - {components: [@(100, 0, 100, 100), Image, Button], children: [name: Second]}
        - {components: [@(200, 0, 100, 100), Image, Button], children: [name: Third]}
)");
    const Ref<StarGroups> rating = Find<StarGroups>("Rating");
    std::vector<int> heard;
    // The listener reads the value back from the widget, so the new value must be stored before
    // the event is raised.
    rating->onValueChange.Add([&] { heard.push_back(rating->Value()); });
    EXPECT_EQ(rating->Value(), 0);
    // The click lands between x 100 and 200, on the second star. The named children are the lit
    // parts, and FindObject finds just those that are active.
    Player::Click({150, 50});
    EXPECT_TRUE(FindObject("First") && FindObject("Second") && !FindObject("Third"));
    // Values beyond the stars are limited to 0 and 3, and the listener hears the limited value.
    rating->SetValue(10);
    rating->SetValue(-1);
    EXPECT_THAT(heard, testing::ElementsAre(2, 3, 0));
}

TEST_F(WidgetsTest, TheFittersFollowTheirTargetAndTheScreen) {
    LoadCanvas(R"(
    - {name: Frame, components: [UILayoutFitter: {target: $picture, offset: [8, 4]}]}
    - {name: Picture, id: picture, components: [UiRect, UILayoutFitter]}
    - {components: [CameraSizeFitter: {width: 720, height: 1280, size: 6.4}]}
)");
    Find<UiRect>("Picture")->SetSize({30, 20});
    const Ref<Camera> camera = Spawn<Camera>();
    // The design's half width is 6.4 * 720 / 1280 = 3.6. A narrower screen raises the half height
    // to keep it: 3.6 * 2340 / 1080 = 7.8. A wider screen, such as 1440 by 1920, leaves 6.4 alone.
    for (const auto& [width, height, size] : {std::tuple(1080, 2340, 7.8F), {1080, 1920, 6.4F}, {1440, 1920, 6.4F}}) {
        Screen::SetSize(width, height);
        Step();
        EXPECT_FLOAT_EQ(camera->halfViewHeight, size);
    }
    // The picture's 30 by 20 plus the offset of 8 and 4. The picture's own fitter has no target
    // and leaves its size as set.
    EXPECT_EQ(Find<UiRect>("Frame")->Size(), Vector2(38, 24));
}

TEST_F(WidgetsTest, TheFingerWaitsMovesFadesAndStartsOver) {
    LoadCanvas(R"(
    - {name: Hint, components: [DragFingerAnimator: {fingerImage: $finger, start: $from, end: $to}]}
    - {id: finger, active: false, components: [Image]}
    - {id: from, position: [-100, 0, 0]}
    - {id: to, position: [100, 50, 0]}
)");
    const Ref<DragFingerAnimator> hint = Find<DragFingerAnimator>("Hint");
    const Image& finger = *hint->fingerImage;
    hint->Play();
    Play(0.5s);
    // Playing again in mid-run starts over; otherwise the first reading would come 0.6 s into the
    // round, not 0.1 s.
    hint->Play();
    // The first pass reads at 0.1 s and 1.4 s and ends at 1.5 s. The second pass reads first at
    // 1.6 s and finds the finger back at the start, so a new round has begun by then.
    for (int pass = 0; pass < 2; ++pass) {
        Play(0.1s);
        EXPECT_TRUE(IsNear(finger.GetTransform().Position(), hint->start->Position()));
        EXPECT_TRUE(finger.IsActive() && finger.Alpha() == 1);
        Play(1.3s);
        EXPECT_TRUE(IsNear(finger.GetTransform().Position(), hint->end->Position()));
        EXPECT_LT(finger.Alpha(), 0.5F);
        if (pass == 0) Play(0.1s);
    }
    EXPECT_TRUE(hint->IsPlaying());
    // Stopping in the middle of the fade hides the finger and also gives it back its full alpha,
    // so that it is not left half transparent.
    hint->Stop();
    Step();
    EXPECT_TRUE(!finger.IsActive() && finger.Alpha() == 1);
    // With one end of the path gone, Play must leave the animator stopped.
    hint->end = nullptr;
    hint->Play();
    EXPECT_FALSE(hint->IsPlaying());
}

TEST_F(WidgetsTest, ASpriteSequenceKeepsItsPaceAndSkipsNothing) {
    const Ref<Image> image = Spawn<Image>();
    const Ref<ImageAnimtion> film = image->Owner().AddComponent<ImageAnimtion>();
    // One-letter sprite names let a whole run be read as a string.
    for (const char* name : {"a", "b", "c", "d"}) film->sprites.emplace_back(std::make_shared<Sprite>())->SetName(name);
    std::string seen;
    film->endEvent.Add([&] { seen += '!'; });
    const auto watch = [&](double seconds) {
        frameTime = seconds;
        seen.clear();
        film->Play();
        // The sprite is noted before the frame advances, so the first letter is what Play shows at
        // once, and an end event lands before the letter of the sprite that came with it.
        for (int frame = 0; frame < 8; ++frame, Step()) seen += image->GetSprite()->Name();
        return seen;
    };
    // At 0.125 s a frame each sprite lasts two frames. The end event comes as the last sprite
    // appears, not once its time is over.
    EXPECT_EQ(watch(0.125), "aabbcc!dd");

    film->isLoop = true;
    film->animTime = 0.25F;
    // With frames as long as animTime the sprite changes on each of them. A loop raises no end
    // event, as no '!' shows up.
    EXPECT_EQ(watch(0.25), "abcdabcd");

    film->randomStart = true;
    std::string firsts;
    // If the start is drawn evenly, thirty runs miss a given sprite with a chance of 0.75^30,
    // about 0.0002.
    for (int i = 0; i < 30; ++i) firsts += watch(0.25).front();
    for (const char name : {'a', 'b', 'c', 'd'}) EXPECT_THAT(firsts, testing::Contains(name));
}

TEST_F(WidgetsTest, ASpriteSequenceAlsoPlaysOnASpriteRendererByItself) {
    LoadSceneText(R"(
objects:
  - name: Film
    components: [SpriteRenderer, ImageAnimtion: {isAutoPlay: true, sprites: [Atlas/Digits, null]}]
)");
    EXPECT_TRUE(Find<SpriteRenderer>("Film")->sprite);
    // A null entry takes its turn like a sprite, which leaves the renderer empty.
    Play(0.6s);
    EXPECT_FALSE(Find<SpriteRenderer>("Film")->sprite);
}

TEST_F(WidgetsTest, AButtonTakesThePoseOfEachPointerEventAtOnceEvenInAPause) {
    LoadCanvas("    - {name: Play, components: [@(100, 100, 100, 100), Image, Button, ButtonAnimator]}");
    Time::SetScale(0);
    const Vector2 on(150, 150);
    const Vector2 off(500, 500);
    // The rows build on each other, as the pointer and button stay as the row before left them.
    // Pressing and then dragging off keeps the pressed scale of 0.92 until the release, which
    // gives 1 because the pointer is no longer on the button.
    const std::tuple<void (*)(Vector2, int), Vector2, float> steps[] = {
        {Player::MoveTo, on, 1.05F}, {Player::Press, on, 0.92F}, {Player::Release, on, 1.05F},
        {Player::MoveTo, off, 1},    {Player::Press, on, 0.92F}, {Player::MoveTo, off, 0.92F},
        {Player::Release, off, 1}};
    const auto scaleAfter = [&](void (*act)(Vector2, int), Vector2 at) {
        act(at, kLeftMouse);
        Step();
        return Find<Transform>("Play")->LocalScale().x;
    };
    for (int step = 0; step < std::ssize(steps); ++step) {
        const auto& [act, at, scale] = steps[step];
        EXPECT_FLOAT_EQ(scaleAfter(act, at), scale) << "step " << step;
    }

    // In clip mode the animator no longer sets the scale itself, so a press leaves it at the 1 of
    // the last row.
    Find<ButtonAnimator>("Play")->isPlayClip = true;
    EXPECT_EQ(scaleAfter(Player::Press, on), 1);
}

TEST_F(WidgetsTest, TheAnimatorThatAButtonAddsPlaysInScaledTime) {
    // The graph is written before the canvas is loaded, so that it is there when the button is
    // created.
    WriteAsset("Animation/Button.yaml", R"(
$type: AnimatorGraph
states:
  - {name: Normal, clip: {tracks: [{scale: {0: 1}}]}}
  - {name: Highlighted, clip: {tracks: [{scale: {0: 1}}]}}
  - {name: Pressed, clip: {tracks: [{scale: {0: 1, 1: 2}}]}}
)");
    LoadCanvas("    - {name: Play, components: [@(100, 100, 100, 100), Image, Button, ButtonAnimator]}");
    Time::SetScale(0);
    Player::Press({150, 150});
    Step();
    // The time scale, how long it is held, and the scale reached: the clip passes 1.5 halfway.
    const std::tuple<float, Duration, float> cases[] = {{0, 0.5s, 1}, {1, 0.5s, 1.5F}, {0, 0.5s, 1.5F}, {0.5F, 1s, 2}};
    for (const auto& [timeScale, time, scale] : cases) {
        Time::SetScale(timeScale);
        Play(time);
        EXPECT_NEAR(Find<Transform>("Play")->LocalScale().x, scale, 1e-4) << "at the time scale " << timeScale;
    }
}

TEST_F(WidgetsTest, ParticlesAreScaledByTheAspectAndBackAgain) {
    Screen::SetSize(2340, 1080);
    LoadSceneText(R"(
objects:
  - components: [UIController: {DesignSize: [1280, 720]}]
  - name: Effect
    components: [UIParticleScaler]
    children: [{components: [ParticleSystem]}, {active: false, scale: 2, components: [ParticleSystem]}]
)");
    const Ref<UIParticleScaler> scaler = Find<UIParticleScaler>("Effect");
    // The second system is inactive and authored at scale 2, so it shows that hidden systems are
    // scaled too and that their own scale is multiplied, not replaced.
    const Transform& sparks = scaler->Particles().at(1)->GetTransform();
    // Width ratio over height ratio: (2340 / 1280) / (1080 / 720) = 1.21875.
    EXPECT_FLOAT_EQ(sparks.LocalScale().y, 2 * 1.21875F);

    // One system is destroyed while the scaler still lists it, so enabling has to cope with the
    // gap. The new screen has the design's aspect, and the scale returns to exactly 2, worked out
    // from the authored scale and not from the last result.
    DestroyNow(scaler->Particles()[0]->Owner());
    Screen::SetSize(1920, 1080);
    scaler->SetEnabled(false);
    scaler->SetEnabled(true);
    EXPECT_EQ(sparks.LocalScale().y, 2);

    // (1920 / 960) / (1080 / 1080) = 2 doubles the authored scale; an empty design size restores
    // it.
    scaler->SetDesignSize(960, 1080);
    EXPECT_FLOAT_EQ(sparks.LocalScale().y, 4);
    scaler->SetDesignSize({});
    EXPECT_EQ(sparks.LocalScale().y, 2);
}

TEST(InspectorTest, AHeaderTakesItsColoursByNameOrByChannel) {
    using namespace Tarn::Inspector;
    const ComplexHeaderAttribute named("Look", Style::Box, Alignment::Left, ColorEnum::Yellow, ColorEnum{10});
    EXPECT_EQ(named.TextColor, Color::Yellow());
    EXPECT_EQ(named.BackgroundColor, Color());
    EXPECT_EQ(named.order, -2147483647);
    // The first three channels belong to the text, the last three to the background, hence blue.
    EXPECT_EQ(ComplexHeaderAttribute("Look", Style::Line, Alignment::Right, 1, 0, 0, 0, 0, 1).BackgroundColor,
              Color::Blue());
}

}  // namespace
