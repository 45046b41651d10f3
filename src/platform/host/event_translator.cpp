/*
 * Translates SDL's keyboard, mouse, touch and focus events into the engine's input events and
 * posts them to Input. Post picks the translation by event type and leaves fingers to PostTouch.
 * Positions come out as screen pixels from the bottom left. Two things are remembered between
 * events: the last mouse position, which wheel events borrow, and the table of fingers, whose
 * indices serve as pointer ids.
 */
#include <algorithm>

#include "platform/host/event_translator_impl.h"
#include "platform/render/screen.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},           {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},           {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_SPACE, Key::Space},         {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},       {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},       {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_F11, Key::F11}};

constexpr std::pair<int, int> kButtons[] = {
    {SDL_BUTTON_LEFT, kLeftMouse}, {SDL_BUTTON_RIGHT, kRightMouse}, {SDL_BUTTON_MIDDLE, kMiddleMouse}};

void PostKey(Kind kind, SDL_Scancode code) {
    // SDL numbers the letters in a row, so D gives 3. This relies on Key beginning with the
    // letters in the same order.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        Input::Post({.kind = kind, .key = static_cast<Key>(code - SDL_SCANCODE_A)});
    }
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) Input::Post({.kind = kind, .key = key});
    }
}

// A button that is not in the table posts nothing.
void PostButton(Kind kind, int button, Vector2 position) {
    for (const auto& [known, pointer] : kButtons) {
        if (known == button) Input::Post({.kind = kind, .pointer = pointer, .position = position});
    }
}

/// From fractions of the window, measured from its top left.
Vector2 ToScreen(float x, float y) {
    // On a screen of 800 by 600, the fractions (0.25, 0.25) give (200, 450).
    return Vector2(x, 1 - y) * Screen::Size();
}

}  // namespace

void EventTranslator::Post(const SDL_Event& event, Vector2 windowSize) {
    const auto moveMouse = [&](int x, int y) {
        // The half aims at the middle of a mouse unit: in a window 100 wide, 0 becomes 0.005 and
        // 99 becomes 0.995. Dividing by the window's size lets its units differ from pixels.
        mouse_ = ToScreen((static_cast<float>(x) + 0.5F) / windowSize.x, (static_cast<float>(y) + 0.5F) / windowSize.y);
        return mouse_;
    };
    switch (event.type) {
        case SDL_KEYDOWN: return PostKey(Kind::KeyDown, event.key.keysym.scancode);
        case SDL_KEYUP: return PostKey(Kind::KeyUp, event.key.keysym.scancode);
        case SDL_TEXTINPUT: return Input::Post({.kind = Kind::Text, .text = event.text.text});
        case SDL_MOUSEMOTION:
            return Input::Post({.kind = Kind::PointerMove, .position = moveMouse(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
            return PostButton(Kind::PointerDown, event.button.button, moveMouse(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            return PostButton(Kind::PointerUp, event.button.button, moveMouse(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return Input::Post(
                {.kind = Kind::Wheel, .position = mouse_, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return PostTouch(event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            // Later motions and releases of these fingers are then ignored, and no PointerUp is
            // posted for them; FocusLost stands for them all.
            fingers_.clear();
            return Input::Post({.kind = Kind::FocusLost});
        default: return;
    }
}

void EventTranslator::PostTouch(const SDL_TouchFingerEvent& touch) {
    const std::pair finger(touch.touchId, touch.fingerId);
    auto slot = std::find(fingers_.begin(), fingers_.end(), finger);
    Kind kind = touch.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove;
    if (slot == fingers_.end()) {
        // A finger is taken on only when it goes down. A second down of a known finger counts as a
        // move.
        if (touch.type != SDL_FINGERDOWN) return;
        // The lowest free slot is used first. If fingers hold 0 and 1 and the first lifts, the
        // next to land becomes 0 while the other stays 1.
        slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = finger;
        kind = Kind::PointerDown;
    }
    // Emptied but not erased, so that the ids of other fingers, and the index taken below, stay
    // right.
    if (kind == Kind::PointerUp) slot->reset();
    Input::Post(
        {.kind = kind, .pointer = static_cast<int>(slot - fingers_.begin()), .position = ToScreen(touch.x, touch.y)});
}

}  // namespace Engine
