#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/text/text_style.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

/// A character with what its tags say about it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    int material = -1;  ///< Of a <material> or <quad> tag; -1 for none.

    /// For a <quad>: a square of `size` that shows this part of a picture, from 0 to 1.
    std::optional<Rect> picture;
    std::string_view pictureName;  ///< Points into the text that was read.
};

/// Reads the tags of a text:
///
///     <b>bold</b> <i>italic</i> <color=#ff8000>orange</color> <color=red>red</color> <size=48>large</size>
///     <material=1>another material</material> <quad name=star size=20 x=0 y=0 width=1 height=1></quad>
///
/// A tag left open lasts to the end. Whatever is no valid tag, a closing one without its opening included, is text.
class RichText {
public:
    void Read(std::string_view text, const TextStyle& style);

    std::span<const StyledCharacter> Characters() const { return characters_; }

private:
    struct OpenTag {
        std::string_view name;
        StyledCharacter before;
    };

    bool TakeTag(std::string_view& text);
    bool Open(std::string_view tag);
    bool Close(std::string_view name);
    bool AddPicture(std::string_view attributes);

    std::vector<StyledCharacter> characters_;
    std::vector<OpenTag> open_;
    StyledCharacter current_;
};

}  // namespace Engine
