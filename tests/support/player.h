#pragma once

#include <string>

#include "platform/input/input.h"

/// A player's hands. Positions are screen pixels from the bottom left.
namespace Testing::Player {

// These post one event, which the next frame sees.
void KeyDown(Engine::Key key);
void KeyUp(Engine::Key key);
void Type(const std::string& text);
void Press(Engine::Vector2 at, int pointer = Engine::kLeftMouse);
void MoveTo(Engine::Vector2 at, int pointer = Engine::kLeftMouse);
void Release(Engine::Vector2 at, int pointer = Engine::kLeftMouse);
void Scroll(Engine::Vector2 at, Engine::Vector2 notches);
void LoseFocus();

// These step the loop by 1/60 s after each event.
void Tap(Engine::Key key);
void Click(Engine::Vector2 at, int pointer = Engine::kLeftMouse);
void Drag(Engine::Vector2 from, Engine::Vector2 to, int moves = 4, int pointer = Engine::kLeftMouse);

}  // namespace Testing::Player
