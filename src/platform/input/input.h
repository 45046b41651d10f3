#pragma once

#include <span>
#include <string>

#include "platform/scene/maths/vector.h"

namespace Engine {

/// Letters are named by their place on a US keyboard, so W, A and D lie together on every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End, Space, Enter, Escape, Tab, Backspace, Delete, Shift, Control, F11
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::F11) + 1;

/// Pointer ids. Each mouse button is a pointer of its own; touches count from 0 and reuse the lowest free id.
inline constexpr int kLeftMouse = -1;
inline constexpr int kRightMouse = -2;
inline constexpr int kMiddleMouse = -3;

/// One thing that the player did. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Kind {
        KeyDown,  ///< Comes again, with `repeat` set, while the key is held.
        KeyUp,
        Text,
        PointerDown,
        PointerMove,  ///< The mouse moves as kLeftMouse, whichever buttons are held, and takes them all along.
        PointerUp,
        Wheel,
        FocusLost,  ///< Arrives as a KeyUp or a cancelled PointerUp for all that was held.
    };

    Kind kind = Kind::PointerMove;
    Key key = Key::A;
    bool repeat = false;
    int pointer = kLeftMouse;
    Vector2 position;
    bool cancelled = false;  ///< The pointer was taken away rather than lifted, so this is no click.
    Vector2 wheel;           ///< Notches; y is positive away from the player.
    std::string text;        ///< UTF-8.
};

/// A mouse button or a finger that is down.
struct HeldPointer {
    int id = kLeftMouse;
    Vector2 position;
};

/// The keyboard, the mouse and the touches, as they were at the start of this frame. Main thread only.
namespace Input {

/// Queues an event for the next frame. The window and the tests both come in through here.
void Post(InputEvent event);

/// This frame's events in order. A press and its release may both be among them.
std::span<const InputEvent> Events();

bool IsHeld(Key key);

/// Whether it went down in this frame, repeats aside.
bool WasPressed(Key key);

/// Where the mouse was last seen; far off the screen before that.
Vector2 MousePosition();

/// In the order in which they went down.
std::span<const HeldPointer> HeldPointers();

/// The left mouse button or the first touch, while one is held; else null. Valid for this frame.
const HeldPointer* PrimaryPointer();

}  // namespace Input
}  // namespace Engine
