#pragma once

#include <string>
#include <vector>

#include "platform/gui/gui_behaviour.h"

/// Reading and working the immediate-mode GUI by its texts, as a person would.
namespace Testing {

std::vector<std::string> ShownStrings(const Engine::GuiBehaviour& gui);

/// The first text in sight that begins with `start`. Throws Core::KeyNotFoundError when there is none.
Engine::GuiText ShownText(const Engine::GuiBehaviour& gui, const std::string& start);

/// Clicks that text, and steps one more frame, in which the outcome shows.
void ClickText(const Engine::GuiBehaviour& gui, const std::string& start);

}  // namespace Testing
