/*
 * Splits a text into characters that each carry their complete style. Read keeps the style in
 * force in `current_` and copies it to each character it takes. An opening tag saves that style in
 * `open_` before changing it, and a closing tag restores it. A tag that is refused changes
 * neither, and its characters are then taken as plain text.
 */
#include "platform/render/text/rich_text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

constexpr char32_t kPictureCharacter = 0xFFFC;

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"black", {0, 0, 0}},      {"white", {1, 1, 1}},         {"red", {1, 0, 0}},          {"green", {0, 0.5F, 0}},
    {"blue", {0, 0, 1}},       {"yellow", {1, 1, 0}},        {"cyan", {0, 1, 1}},         {"magenta", {1, 0, 1}},
    {"orange", {1, 0.65F, 0}}, {"gray", {0.5F, 0.5F, 0.5F}}, {"grey", {0.5F, 0.5F, 0.5F}}};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, color] : kColorNames) {
        if (name == text) return color;
    }
    return Color::FromHex(text);
}

/// Removes from `text` all up to and with the first `separator`, and returns what came before that.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    // "size=48" gives "size" and leaves "48". Without a separator the head is the whole text and
    // nothing is left, which is why the removal is capped.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

/// Reads a finite number that is not negative.
template <class T>
bool ReadAmount(std::string_view text, T& target) {
    const std::optional<T> number = Core::Number::TryParse<T>(text);
    if (!number || !std::isfinite(*number) || *number < 0) return false;
    target = *number;
    return true;
}

bool ReadPictureAttribute(std::string_view name, std::string_view value, StyledCharacter& quad) {
    if (name == "name") quad.pictureName = value;
    return name == "name" || (name == "material" && ReadAmount(value, quad.material)) ||
           (name == "size" && ReadAmount(value, quad.size)) || (name == "x" && ReadAmount(value, quad.picture->x)) ||
           (name == "y" && ReadAmount(value, quad.picture->y)) ||
           (name == "width" && ReadAmount(value, quad.picture->width)) ||
           (name == "height" && ReadAmount(value, quad.picture->height));
}

}  // namespace

void RichText::Read(std::string_view text, const TextStyle& style) {
    characters_.clear();
    open_.clear();
    current_ = {.size = std::max(0.0F, style.size), .bold = style.bold, .italic = style.italic};
    while (!text.empty()) {
        // When TakeTag refuses, the text has not moved, so the "<" itself becomes the next
        // character.
        if (style.richText && text.front() == '<' && TakeTag(text)) continue;
        characters_.push_back(current_);
        characters_.back().code = Core::Text::TakeCodePoint(text);
    }
}

bool RichText::TakeTag(std::string_view& text) {
    // Stops at another "<" as well, so in "a < b <i>" the first one is text and the <i> still
    // counts.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return false;
    const std::string_view tag = text.substr(1, end - 1);
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
    text.remove_prefix(end + 1);
    return true;
}

bool RichText::Open(std::string_view tag) {
    constexpr std::string_view kQuad = "quad ";
    if (tag.starts_with(kQuad)) return AddPicture(tag.substr(kQuad.size()));

    std::string_view value = tag;
    const std::string_view name = TakeUpTo(value, '=');
    // Changes go to a copy, so that a bad value leaves `current_` as it was.
    StyledCharacter style = current_;
    // Compares the whole tag, so "<b=1>" is not taken for bold.
    if (tag == "b") {
        style.bold = true;
    } else if (tag == "i") {
        style.italic = true;
    } else if (name == "color") {
        style.color = ReadColor(value);
        if (!style.color) return false;
    } else if (!(name == "size" && ReadAmount(value, style.size)) &&
               !(name == "material" && ReadAmount(value, style.material))) {
        return false;
    }
    open_.push_back({name, current_});
    current_ = style;
    return true;
}

bool RichText::Close(std::string_view name) {
    // Searches from the innermost tag outwards. Closing an outer tag also ends those within it: in
    // "<b><i>x</b>y" the y is neither bold nor italic.
    const auto tag = std::find_if(open_.rbegin(), open_.rend(), [&](const OpenTag& open) { return open.name == name; });
    if (tag == open_.rend()) return false;
    current_ = tag->before;
    // The base of a reverse iterator lies one past its element, hence the step back. The style is
    // restored first, as this destroys the entry.
    open_.erase(tag.base() - 1, open_.end());
    return true;
}

// The attributes change only the picture, not the text after it. One unknown or malformed
// attribute, even the empty one between two spaces, refuses the whole tag.
bool RichText::AddPicture(std::string_view attributes) {
    StyledCharacter quad = current_;
    quad.code = kPictureCharacter;
    quad.picture = Rect{0, 0, 1, 1};
    while (!attributes.empty()) {
        std::string_view value = TakeUpTo(attributes, ' ');
        const std::string_view name = TakeUpTo(value, '=');
        if (!ReadPictureAttribute(name, value, quad)) return false;
    }
    characters_.push_back(quad);
    // Gives </quad> an opening to match; without it the closing tag would show up as text.
    open_.push_back({"quad", current_});
    return true;
}

}  // namespace Engine
