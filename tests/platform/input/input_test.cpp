/*
 * Feeds simulated keys, mouse buttons and touches through Player and checks what Input reports.
 * Events wait until the next Step, which updates the held state and makes them the events of that
 * frame alone.
 */
#include "support/engine_test.h"
#include "support/player.h"

namespace Engine {
namespace {

using namespace Testing;
using Kind = InputEvent::Kind;
using InputTest = EngineTest;

TEST_F(InputTest, KeyIsPressedForOneFrameAndHeldUntilReleased) {
    Player::KeyDown(Key::W);
    EXPECT_FALSE(Input::IsHeld(Key::W));
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::W));

    // A second KeyDown without a KeyUp is a repeat: the key stays held and is not pressed anew.
    Player::KeyDown(Key::W);
    Step();
    EXPECT_TRUE(Input::IsHeld(Key::W));
    EXPECT_FALSE(Input::WasPressed(Key::W));
    EXPECT_TRUE(Input::Events()[0].repeat);

    Player::KeyUp(Key::W);
    Step();
    EXPECT_FALSE(Input::IsHeld(Key::W));
}

TEST_F(InputTest, ClickWithinOneFrameIsNotLost) {
    Player::Press({5, 6});
    Player::Release({5, 6});
    Step();
    ASSERT_EQ(Input::Events().size(), 2U);
    EXPECT_EQ(Input::Events()[0].kind, Kind::PointerDown);
    // The pointer is already up when the frame is read, so only the event list still tells of the
    // click.
    EXPECT_EQ(Input::PrimaryPointer(), nullptr);
    Step();
    EXPECT_TRUE(Input::Events().empty());
}

TEST_F(InputTest, TouchesMoveApartAndMouseButtonsTogether) {
    Player::Press({1, 1}, kRightMouse);
    Player::Press({10, 10}, 0);
    Player::Press({20, 20}, 1);
    Player::MoveTo({30, 30}, 1);
    // With no pointer named, the mouse moves, and its held right button moves with it while the
    // touches stay.
    Player::MoveTo({2, 2});
    Step();
    EXPECT_EQ(Input::HeldPointers()[0].position, Vector2(2, 2));
    EXPECT_EQ(Input::MousePosition(), Vector2(2, 2));
    // Touch 0 is primary although the right button went down earlier. After its release, touch 1
    // takes over at the place it had moved to.
    EXPECT_EQ(Input::PrimaryPointer()->position, Vector2(10, 10));

    Player::Release({10, 10}, 0);
    Step();
    EXPECT_EQ(Input::PrimaryPointer()->position, Vector2(30, 30));
}

TEST_F(InputTest, LosingFocusReleasesEverythingOnce) {
    Player::KeyDown(Key::A);
    Player::Press({3, 4});
    Step();
    Player::LoseFocus();
    // These releases come after the focus loss has already released everything. They must add no
    // events of their own, which leaves two.
    Player::KeyUp(Key::A);
    Player::Release({3, 4});
    Step();
    EXPECT_FALSE(Input::IsHeld(Key::A));
    EXPECT_TRUE(Input::HeldPointers().empty());
    ASSERT_EQ(Input::Events().size(), 2U);
    EXPECT_EQ(Input::Events()[0].kind, Kind::KeyUp);
    EXPECT_TRUE(Input::Events()[1].cancelled);
}

}  // namespace
}  // namespace Engine
