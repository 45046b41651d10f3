#include "foundation/util/button_extension.h"

namespace Tarn::Util::ButtonExtension {
namespace {

using Engine::Button;
using Engine::Color;
using Engine::StateColors;

void SetStateColor(Button& button, Color StateColors::*state, Color color) {
    StateColors colors = button.Colors();
    colors.*state = color;
    button.SetColors(colors);
}

}  // namespace

void SetNormalColor(Button& button, Color color) {
    SetStateColor(button, &StateColors::normal, color);
}

void SetHighLightedColor(Button& button, Color color) {
    SetStateColor(button, &StateColors::highlighted, color);
}

void SetPressedColor(Button& button, Color color) {
    SetStateColor(button, &StateColors::pressed, color);
}

void SetDisabledColor(Button& button, Color color) {
    SetStateColor(button, &StateColors::disabled, color);
}

}  // namespace Tarn::Util::ButtonExtension
