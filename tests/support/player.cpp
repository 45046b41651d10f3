/*
 * Turns a test's gestures into input events posted to the engine. The simple functions only post,
 * so several can fall into one frame, while Tap, Click and Drag also step the current loop after
 * each event and return once it has run.
 */
#include "support/player.h"

#include "platform/scene/loop.h"

namespace Testing::Player {
namespace {

using Engine::Vector2;
using Engine::Input::Post;
using Kind = Engine::InputEvent::Kind;

void Step() {
    Engine::Loop::Current().Step(1.0 / 60);
}

}  // namespace

void KeyDown(Engine::Key key) {
    Post({.kind = Kind::KeyDown, .key = key});
}

void KeyUp(Engine::Key key) {
    Post({.kind = Kind::KeyUp, .key = key});
}

void Type(const std::string& text) {
    Post({.kind = Kind::Text, .text = text});
}

void Press(Vector2 at, int pointer) {
    Post({.kind = Kind::PointerDown, .pointer = pointer, .position = at});
}

void MoveTo(Vector2 at, int pointer) {
    Post({.kind = Kind::PointerMove, .pointer = pointer, .position = at});
}

void Release(Vector2 at, int pointer) {
    Post({.kind = Kind::PointerUp, .pointer = pointer, .position = at});
}

void Scroll(Vector2 at, Vector2 notches) {
    Post({.kind = Kind::Wheel, .position = at, .wheel = notches});
}

void LoseFocus() {
    Post({.kind = Kind::FocusLost});
}

void Tap(Engine::Key key) {
    KeyDown(key);
    // Without this step, press and release would reach the same frame.
    Step();
    KeyUp(key);
    Step();
}

void Click(Vector2 at, int pointer) {
    // With no moves the division in Drag never runs, leaving a press and a release, two frames in
    // all.
    Drag(at, at, 0, pointer);
}

void Drag(Vector2 from, Vector2 to, int moves, int pointer) {
    Press(from, pointer);
    Step();
    for (int move = 1; move <= moves; ++move) {
        // Starts at 1, as the press already covers `from`: four moves land at 1/4, 1/2, 3/4 and
        // `to`.
        MoveTo(Engine::Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)), pointer);
        Step();
    }
    Release(to, pointer);
    Step();
}

}  // namespace Testing::Player
