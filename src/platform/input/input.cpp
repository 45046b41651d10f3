#include "platform/input/input.h"

#include <bitset>
#include <vector>

#include "platform/scene/loop.h"

namespace Engine::Input {
namespace {

using Kind = InputEvent::Kind;

constexpr Vector2 kNowhere{-1e6F, -1e6F};

bool IsMouse(int pointer) {
    return pointer < 0;
}

struct State {
    State() {
        Loop::Current().Schedule(Stage::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        events.clear();
        pressedKeys.reset();
        for (InputEvent& event : queue) {
            if (event.kind == Kind::FocusLost) {
                ReleaseAll();
            } else if (Apply(event)) {
                events.push_back(std::move(event));
            }
        }
        queue.clear();
    }

    /// False for an event that contradicts the state, such as the release of what was never seen to go down.
    bool Apply(InputEvent& event) {
        const auto key = static_cast<std::size_t>(event.key);
        switch (event.kind) {
            case Kind::KeyDown:
                event.repeat = heldKeys.test(key);
                if (!event.repeat) pressedKeys.set(key);
                heldKeys.set(key);
                return true;
            case Kind::KeyUp: {
                const bool wasHeld = heldKeys.test(key);
                heldKeys.reset(key);
                return wasHeld;
            }
            case Kind::PointerDown:
                if (Move(event)) return false;
                pointers.push_back({event.pointer, event.position});
                return true;
            case Kind::PointerMove:
            case Kind::Wheel: return Move(event) || IsMouse(event.pointer);
            case Kind::PointerUp:
                Move(event);
                return std::erase_if(pointers, [&](const HeldPointer& held) { return held.id == event.pointer; }) > 0;
            default: return true;
        }
    }

    /// Tells whether the event's pointer is held.
    bool Move(const InputEvent& event) {
        if (IsMouse(event.pointer)) mouse = event.position;
        bool found = false;
        for (HeldPointer& held : pointers) {
            if (IsMouse(held.id)) held.position = mouse;
            if (held.id != event.pointer) continue;
            held.position = event.position;
            found = true;
        }
        return found;
    }

    void ReleaseAll() {
        for (std::size_t key = 0; key < heldKeys.size(); ++key) {
            if (heldKeys.test(key)) events.push_back({.kind = Kind::KeyUp, .key = static_cast<Key>(key)});
        }
        for (const HeldPointer& held : pointers) {
            events.push_back(
                {.kind = Kind::PointerUp, .pointer = held.id, .position = held.position, .cancelled = true});
        }
        heldKeys.reset();
        pointers.clear();
    }

    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    std::bitset<kKeyCount> heldKeys;
    std::bitset<kKeyCount> pressedKeys;
    std::vector<HeldPointer> pointers;
    Vector2 mouse = kNowhere;
};

State& Current() {
    return Loop::Service<State>();
}

}  // namespace

void Post(InputEvent event) {
    Current().queue.push_back(std::move(event));
}

std::span<const InputEvent> Events() {
    return Current().events;
}

bool IsHeld(Key key) {
    return Current().heldKeys.test(static_cast<std::size_t>(key));
}

bool WasPressed(Key key) {
    return Current().pressedKeys.test(static_cast<std::size_t>(key));
}

Vector2 MousePosition() {
    return Current().mouse;
}

std::span<const HeldPointer> HeldPointers() {
    return Current().pointers;
}

const HeldPointer* PrimaryPointer() {
    for (const HeldPointer& held : HeldPointers()) {
        if (held.id >= kLeftMouse) return &held;
    }
    return nullptr;
}

}  // namespace Engine::Input
