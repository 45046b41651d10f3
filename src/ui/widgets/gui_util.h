#pragma once

#include <functional>
#include <vector>

#include "platform/gui/gui.h"

/// Layout groups of the immediate-mode GUI around callbacks, for use inside GuiBehaviour::OnDrawGui.
namespace Tarn::UI::GUIUtil {

using Action = std::function<void()>;
using Actions = std::vector<Action>;
using Engine::GuiOptions;
using Engine::GuiStyle;

/// One group around what `action` draws.
void Horizontal(const Action& action, GuiOptions options = {});
void Horizontal(const Action& action, GuiStyle style, GuiOptions options = {});
void Vertical(const Action& action, GuiOptions options = {});
void Vertical(const Action& action, GuiStyle style, GuiOptions options = {});

/// A group for each action, and `space` after each group, the last included.
void Horizontal(const Actions& actions, float space = 0, GuiOptions options = {});
void Horizontal(const Actions& actions, GuiStyle style, float space = 0, GuiOptions options = {});
void Vertical(const Actions& actions, float space = 0, GuiOptions options = {});
void Vertical(const Actions& actions, GuiStyle style, float space = 0, GuiOptions options = {});

/// A view scrolled to `pos`. Returns where the user has scrolled it, for the next frame.
Engine::Vector2 ScrollView(const Action& action, Engine::Vector2 pos, GuiOptions options = {});
Engine::Vector2 ScrollView(const Action& action, Engine::Vector2 pos, GuiStyle style, GuiOptions options = {});

}  // namespace Tarn::UI::GUIUtil
