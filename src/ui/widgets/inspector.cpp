/*
 * Fills heading markers from either named colours or plain colour components. The constructor for
 * names turns them into colours through GetColorByEnum, so both kinds of marker hold the same
 * data.
 */
#include "ui/widgets/inspector.h"

#include <utility>

namespace Tarn::Inspector {

using Engine::Color;

Color ColorEx::GetColorByEnum(ColorEnum color) {
    switch (color) {
        case ColorEnum::Black: return Color::Black();
        case ColorEnum::Blue: return Color::Blue();
        case ColorEnum::Cyan: return {0, 1, 1};
        // The two spellings are enumerators with values of their own, so each needs its case.
        case ColorEnum::Gray:
        case ColorEnum::Grey: return Color::Gray();
        case ColorEnum::Green: return Color::Green();
        case ColorEnum::Magenta: return {1, 0, 1};
        case ColorEnum::Red: return Color::Red();
        case ColorEnum::White: return Color::White();
        case ColorEnum::Yellow: return Color::Yellow();
    }
    // An enum class can hold a number that matches no enumerator, so the end of the switch can be
    // reached.
    return {};
}

// The type is written Inspector::Style because inside the struct plain Style means the field.
ComplexHeaderAttribute::ComplexHeaderAttribute(std::string text, Inspector::Style style, Alignment textAlignment,
                                               ColorEnum textColor, ColorEnum backgroundColor)
    : Text(std::move(text)),
      Style(style),
      TextAlignment(textAlignment),
      TextColor(ColorEx::GetColorByEnum(textColor)),
      BackgroundColor(ColorEx::GetColorByEnum(backgroundColor)) {}

// No alpha is passed for either colour, and `order` keeps its default, as with named colours.
ComplexHeaderAttribute::ComplexHeaderAttribute(std::string text, Inspector::Style style, Alignment textAlignment,
                                               float textRed, float textGreen, float textBlue, float backgroundRed,
                                               float backgroundGreen, float backgroundBlue)
    : Text(std::move(text)),
      Style(style),
      TextAlignment(textAlignment),
      TextColor(textRed, textGreen, textBlue),
      BackgroundColor(backgroundRed, backgroundGreen, backgroundBlue) {}

}  // namespace Tarn::Inspector
