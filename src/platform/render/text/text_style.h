#pragma once

#include <memory>

#include "platform/render/text/font.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/maths/vector.h"

namespace Engine {

/// Where a text sits in its box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(Core::TypeBuilder<TextAlign>& type);

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    std::shared_ptr<Font> font;  ///< Null for the default one.
    float size = 32;             ///< The height of the em square.
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1;  ///< A factor on the font's own line height.

    /// Whether lines break at the width of the box. What does not fit is drawn outside it.
    bool wrap = true;

    /// Whether the text is set smaller where it would not fit the box, or a word would have to be broken.
    bool shrinkToFit = false;

    /// Whether the tags <b>, <i>, <color=#ff8000>, <size=20>, <material=1> and <quad> are read.
    bool richText = true;

    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{0, -2};
    Color shadowColor;  ///< Clear for no shadow.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
