#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace Testing {

/// A small picture as rows of letters from the top down: "." is clear, and "r", "g", "b" and "w" are pure red, green,
/// blue and white. Any other colour reads as "?".
using TextPicture = std::vector<std::string>;
TextPicture AsText(const Engine::Texture& texture);

/// One frame of a GIF. Here "." is transparent.
struct GifFrame {
    enum Disposal { Keep = 1, Clear, Undo };

    TextPicture rows;
    int left = 0;
    int top = 0;
    Disposal disposal = Keep;
    std::string palette;      ///< Four letters that make a palette of its own; empty for the file's, which is "rgb.".
    bool interlaced = false;  ///< Only sets the flag: `rows` are stored in the order given.
};

/// The bytes of a GIF file, with a delay of a quarter of a second for each frame.
std::string GifFile(int width, int height, const std::vector<GifFrame>& frames);

}  // namespace Testing
