#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/maths/color.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

/// How a group or a scroll view looks.
enum class GuiStyle { Plain, Box };

/// The size that an element asks of the layout. Zero leaves a side to the element.
struct GuiOptions {
    float width = 0;
    float height = 0;
};

struct GuiTextStyle {
    float size = 13;
    Color color = Color::White();

    bool operator==(const GuiTextStyle&) const = default;
};

/// The immediate-mode GUI, for tools: each frame, GuiBehaviour::OnDrawGui calls for what it wants to see.
///
/// Unlike the rest of the engine it measures from the top left, downward. Elements line up top to bottom unless a group
/// says otherwise. Texts may hold rich-text tags and any character of the default font. Everything here throws
/// InvalidOperationError outside OnDrawGui, and so does an End that does not match the last Begin.
namespace Gui {

/// Screen pixels to a unit; (1, 1) at the start of each OnDrawGui. Call it before the first element.
/// Throws ArgumentRangeError unless both are positive.
void SetScale(Vector2 scale);

/// A window whose title strip drags it. Returns where it is now, for the next frame; it does not leave the screen.
Rect BeginWindow(int id, Rect rect, std::string_view title);
void EndWindow();

void BeginHorizontal(GuiStyle style = GuiStyle::Plain, GuiOptions options = {});
void EndHorizontal();
void BeginVertical(GuiStyle style = GuiStyle::Plain, GuiOptions options = {});
void EndVertical();

/// A view scrolled to `position`, which takes the room that is left unless `options` say otherwise. Returns where the
/// user has scrolled it, for the next frame.
Vector2 BeginScrollView(Vector2 position, GuiStyle style = GuiStyle::Plain, GuiOptions options = {});
void EndScrollView();

/// `count` horizontal groups of one height, below each other. `row` is called only for those in sight.
void Rows(int count, float height, const std::function<void(int index)>& row);

/// Extra room in the direction of the current group.
void Space(float length);

/// Its lines wrap, except in a horizontal group.
void Label(std::string_view text, Color color = Color::White());

/// Outside the layout, from the top left corner of `rect`. What does not fit is still drawn.
void Label(Rect rect, std::string_view text, const GuiTextStyle& style);

/// Whether it was clicked in this frame.
bool Button(std::string_view text, Color color = Color::White(), GuiOptions options = {});

/// Returns `on`, switched over if it was clicked in this frame.
bool Toggle(bool on, std::string_view text, Color color = Color::White());

}  // namespace Gui
}  // namespace Engine
