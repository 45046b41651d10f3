/*
 * Tests the on-screen joystick by pressing, moving and lifting simulated fingers on a small
 * canvas. LoadStick builds the canvas from text with the wanted type and fields, and Reads steps a
 * frame before it compares the direction, since input takes effect in a frame. The tests cover the
 * shaping of the pull, ownership by one finger, the moving base and the error raised without a
 * canvas.
 */
#include <fmt/core.h>

#include "game/input/variable_joystick.h"
#include "support/canvas_test.h"
#include "support/is_near.h"
#include "support/player.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::VariableJoystick;

class JoystickTest : public CanvasTest {
protected:
    static constexpr Vector2 kMiddle{400, 300};

    /// A stick of radius 100 around kMiddle, which takes presses in the lower left 800 by 600 pixels.
    void LoadStick(const std::string& fields, const std::string& type = "VariableJoystick") {
        // Doubled braces come out of the formatting as single ones. Empty fields leave a trailing
        // comma in the mapping, which the loader accepts.
        LoadCanvas(fmt::format(R"(
    - name: Stick
      components:
        - @(0, 0, 800, 600)
        - Image
        - {}: {{background: $self/Base, handle: $self/Base/Knob, {}}}
      children:
        - name: Base
          components: [UiRect: {{anchor: [0, 0], offset: [400, 300], size: [200, 200]}}]
          children: [{{name: Knob, components: [UiRect]}}]
)",
                               type, fields));
        // Looked up by the base class, so that the same member serves whichever type was loaded.
        stick = Find<Game::Joystick>("Stick");
    }

    testing::AssertionResult Reads(Vector2 expected) {
        Step();
        return IsNear(Vector3(stick->Direction()), Vector3(expected));
    }

    Ref<Game::Joystick> stick;
};

TEST_F(JoystickTest, ShapesThePullAsItIsSetUp) {
    // Pulls are in pixels and the radius is 100. {120, -160} is 200 long and is cut to length 1,
    // giving {0.6, -0.8}; {0, 25} at speed 2 gives 0.25 * 2 = 0.5. A negative dead zone acts by
    // its size. {10, 90} reads zero because the axis is picked first, leaving 0.1, which is below
    // 0.2. With both snaps, a pull about 10 degrees off an axis snaps to that axis, and one 30
    // degrees off sets both parts.
    const struct {
        const char* fields;
        Vector2 pull;
        Vector2 direction;
    } cases[] = {
        {"", {50, 0}, {0.5F, 0}},
        {"", {120, -160}, {0.6F, -0.8F}},
        {"speed: 2", {0, 25}, {0, 0.5F}},
        {"deadZone: -0.2", {10, 0}, {}},
        {"deadZone: 0.2, axisOptions: Horizontal", {10, 90}, {}},
        {"axisOptions: Vertical, snapY: true", {90, -10}, {0, -1}},
        {"snapX: true, snapY: true", {14, 79}, {0, 1}},
        {"snapX: true, snapY: true", {40, 69}, {1, 1}},
        {"snapX: true, snapY: true", {-79, 14}, {-1, 0}},
        {"snapX: true, snapY: true", {14, -79}, {0, -1}},
    };
    for (const auto& [fields, pull, direction] : cases) {
        LoadStick(fields, "FixedJoystick");
        Player::Press(kMiddle + pull);
        EXPECT_TRUE(Reads(direction)) << fields;
        Player::Release(kMiddle);
        EXPECT_TRUE(Reads({})) << fields;
    }
}

TEST_F(JoystickTest, BelongsToTheFirstFingerUntilItIsLiftedOrHidden) {
    LoadStick("handleRange: 0.5");
    std::string events;
    stick.As<VariableJoystick>()->OnDragStart.Add([&] { events += "start "; });
    stick.As<VariableJoystick>()->OnDragEnd.Add([&] { events += "end "; });

    Player::Press(kMiddle, 0);
    Player::MoveTo(kMiddle + Vector2(300, 0), 0);
    // The second finger pulls left while the first still holds right, and must not change the
    // reading.
    Player::Drag(kMiddle, kMiddle - Vector2(100, 0), 2, 1);
    EXPECT_TRUE(Reads({1, 0}));
    // The handle travels the radius times handleRange: 100 * 0.5 = 50.
    EXPECT_EQ(stick->handle->Offset(), Vector2(50, 0));

    stick->SetEnabled(false);
    EXPECT_TRUE(Reads({}));
    EXPECT_EQ(stick->handle->Offset(), Vector2());
    stick->SetEnabled(true);
    Player::Release(kMiddle, 0);
    Step();
    // One pair of events is right: neither the second finger nor the release after the stick was
    // disabled may add to it.
    EXPECT_EQ(events, "start end ");
}

TEST_F(JoystickTest, FloatsToTheFingerAndTrailsItWhenDynamic) {
    // The finger moves 250 pixels from where it pressed, beyond the radius of 100. A floating base
    // stays at 200, while a dynamic one follows until the finger is a radius away, at 450 - 100 =
    // 350.
    for (const auto& [type, restsAt] : {std::pair("Floating", 200.0F), {"Dynamic", 350.0F}}) {
        LoadStick(fmt::format("joystickType: {}", type));
        const UiRect& base = *stick->background;
        EXPECT_FALSE(base.Owner().IsActive());
        Player::Press({200, 100});
        // The base has jumped to the finger, so there is no pull yet.
        EXPECT_TRUE(Reads({}));
        EXPECT_TRUE(base.Owner().IsActive());
        Player::MoveTo({450, 100});
        EXPECT_TRUE(Reads({1, 0}));
        EXPECT_TRUE(IsNear(Vector3(base.ScreenPosition({})), {restsAt, 100, 0}));
        Player::Release({450, 100});
        Step();
        EXPECT_FALSE(base.Owner().IsActive());

        // Switching to Fixed has to undo what the press did: the base shows without a finger and
        // is back at its place.
        stick.As<VariableJoystick>()->SetMode(Game::JoystickType::Fixed);
        EXPECT_TRUE(base.Owner().IsActive());
        EXPECT_EQ(base.ScreenPosition({}), kMiddle);
    }
}

TEST_F(JoystickTest, ComplainsOutsideACanvas) {
    // The object serves as its own background and handle, so that the missing canvas is the one
    // thing to complain about.
    LoadSceneText("objects: [components: [UiRect, Joystick: {background: $self, handle: $self}]]");
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("The Joystick is not placed inside a canvas"));
}

}  // namespace
}  // namespace Testing
