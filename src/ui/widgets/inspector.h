#pragma once

#include <limits>
#include <string>

#include "platform/scene/maths/color.h"

/// Markers that tell an editor how to present a described field. They do nothing in the game.
///
///     type.Field("stops", &Route::stops).Mark(Tarn::Inspector::ReorderableAttribute{});
namespace Tarn::Inspector {

enum class ColorEnum { Black, Blue, Cyan, Gray, Green, Grey, Magenta, Red, White, Yellow };
enum class Style { Box, Line };
enum class Alignment { Left, Center, Right };

namespace ColorEx {

/// Clear for a number outside the enumeration.
Engine::Color GetColorByEnum(ColorEnum color);

}  // namespace ColorEx

/// A button that calls the method named `ButtonFunction`.
struct ButtonAttribute {
    std::string ButtonText;
    std::string ButtonFunction;
    bool HideVariable = true;  ///< Whether it takes the place of the field.
};

/// A heading above the field.
struct ComplexHeaderAttribute {
    ComplexHeaderAttribute(std::string text, Inspector::Style style, Alignment textAlignment, ColorEnum textColor,
                           ColorEnum backgroundColor);
    ComplexHeaderAttribute(std::string text, Inspector::Style style, Alignment textAlignment, float textRed,
                           float textGreen, float textBlue, float backgroundRed, float backgroundGreen,
                           float backgroundBlue);

    std::string Text;
    Inspector::Style Style;
    Alignment TextAlignment;
    Engine::Color TextColor;
    Engine::Color BackgroundColor;
    int order = -std::numeric_limits<int>::max();  ///< Among the markers of its field, so it is drawn first.
};

/// A list whose items can be dragged into another order.
struct ReorderableAttribute {};

}  // namespace Tarn::Inspector
