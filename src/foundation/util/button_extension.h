#pragma once

#include "platform/canvas/button.h"

/// Each replaces the tint of one state of a button.
namespace Tarn::Util::ButtonExtension {

void SetNormalColor(Engine::Button& button, Engine::Color color);
void SetHighLightedColor(Engine::Button& button, Engine::Color color);
void SetPressedColor(Engine::Button& button, Engine::Color color);
void SetDisabledColor(Engine::Button& button, Engine::Color color);

}  // namespace Tarn::Util::ButtonExtension
