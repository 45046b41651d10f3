/*
 * Turns hex text and lists of channels into colours, narrows float colours to bytes, and describes
 * both types to the reflection system. FromHex reports bad text as an empty optional, and ParseHex
 * turns that into a FormatError for the asset conversions. Both types convert text through
 * ParseHex, so they accept the same spellings.
 */
#include "platform/scene/maths/color.h"

#include <array>
#include <charconv>

#include "platform/core/number.h"
#include "platform/core/reflection.h"

namespace Engine {
namespace {

Color ParseHex(const std::string& text) {
    if (std::optional<Color> color = Color::FromHex(text)) return *color;
    throw Core::FormatError("'" + text + "' is not a colour such as \"#ff8000\"");
}

Color FromChannels(const std::vector<float>& channels) {
    if (channels.size() != 3 && channels.size() != 4) throw Core::FormatError("A colour has three or four channels");
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text gives three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is not a hex digit, so "1g" ends one short
        // and is refused. It takes no sign or 0x prefix either.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // "8" gives 8 / 15 and "88" gives 136 / 255, both 0.533, so the short and long forms
        // agree.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

ByteColor ByteColor::From(Color color) {
    // The half makes dropping the fraction round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto toByte = [](float channel) { return Core::Number::Saturate<std::uint8_t>(channel * 255 + 0.5F); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Color::Describe(Core::TypeBuilder<Color>& type) {
    type.Name("Engine.Color").ValueType();
    type.ConvertsFrom<std::string>(&ParseHex).ConvertsFrom<std::vector<float>>(&FromChannels);
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void ByteColor::Describe(Core::TypeBuilder<ByteColor>& type) {
    type.Name("Engine.ByteColor").ValueType();
    type.ConvertsFrom<std::string>([](const std::string& text) { return From(ParseHex(text)); });
    type.Field("r", &ByteColor::r).Field("g", &ByteColor::g).Field("b", &ByteColor::b).Field("a", &ByteColor::a);
}

REGISTER_TYPE(Color);
REGISTER_TYPE(ByteColor);

}  // namespace Engine
