#pragma once

#include <optional>
#include <vector>

#include <SDL_events.h>

#include "platform/input/input.h"

namespace Engine {

/// Turns the window's events into the engine's, and posts them to Input.
class EventTranslator {
public:
    /// Ignores events that are not input. `windowSize` is in the units of mouse events, which need not be pixels.
    void Post(const SDL_Event& event, Vector2 windowSize);

private:
    void PostTouch(const SDL_TouchFingerEvent& touch);

    /// The finger behind each pointer id.
    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> fingers_;
    Vector2 mouse_;
};

}  // namespace Engine
