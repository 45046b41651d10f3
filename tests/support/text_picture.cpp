/*
 * Translates between pictures written as letters and image data. AsText reads a texture into rows,
 * and GifFile builds an animated GIF by hand from header, shared palette and frames, so that tests
 * control disposal, offsets, palettes and flags exactly.
 */
#include "support/text_picture.h"

#include <map>

namespace Testing {
namespace {

using namespace std::string_literals;

const std::map<char, Engine::ByteColor> kColors = {
    {'.', {}}, {'r', {255, 0, 0, 255}}, {'g', {0, 255, 0, 255}}, {'b', {0, 0, 255, 255}}, {'w', {255, 255, 255, 255}}};
// A letter's position is its colour index: "r" is 0 and "." is 3.
const std::string kSharedPalette = "rgb.";
// The high bit announces a colour table; the low bits, 1, give its size as 2^(1+1) = 4.
constexpr int kHasFourColors = 0x81;
constexpr int kInterlaced = 0x40;

char LetterOf(Engine::ByteColor color) {
    for (const auto& [letter, known] : kColors) {
        if (known == color) return letter;
    }
    return '?';
}

std::string Byte(std::size_t value) {
    return {static_cast<char>(value)};
}

// Low byte first, as GIF wants: 300 becomes 2C 01.
std::string Word(std::size_t value) {
    return Byte(value) + Byte(value >> 8);
}

// Empty letters give no bytes, so a frame without its own palette writes no table. An unknown
// letter throws.
std::string Palette(const std::string& letters) {
    std::string bytes;
    for (const char letter : letters) {
        const Engine::ByteColor color = kColors.at(letter);
        bytes += Byte(color.r) + Byte(color.g) + Byte(color.b);
    }
    return bytes;
}

/// With seven-bit pixels and the dictionary cleared before each, every code is one byte and nothing is compressed.
std::string Pixels(const TextPicture& rows, const std::string& palette) {
    // Seven-bit pixels make 0x80 the clear code, 0x81 the end code, and codes eight bits wide.
    // Each pixel is a block of two bytes, clear and index; the clearing keeps codes from growing
    // to nine bits.
    std::string blocks = "\x07";
    for (const std::string& row : rows) {
        for (const char letter : row) blocks += "\x02\x80" + Byte(palette.find(letter));
    }
    // The `s` suffix keeps the final zero byte, which ends the block list.
    return blocks + "\x01\x81\x00"s;
}

std::string Frame(const GifFrame& frame) {
    const std::string& palette = frame.palette.empty() ? kSharedPalette : frame.palette;
    // Disposal sits above two lower bits, and 1 marks transparency: Clear gives 2 * 4 + 1 = 9. The
    // delay is 25 hundredths of a second.
    const std::string control = "!\xF9\x04" + Byte(frame.disposal * 4 + 1) + Word(25) + Byte(palette.find('.')) + '\0';
    // The first row sets the width, so there must be one, and the others must be as long.
    const std::string place = Word(frame.left) + Word(frame.top) + Word(frame.rows[0].size()) + Word(frame.rows.size());
    const int flags = (frame.palette.empty() ? 0 : kHasFourColors) + (frame.interlaced ? kInterlaced : 0);
    return control + ',' + place + Byte(flags) + Palette(frame.palette) + Pixels(frame.rows, palette);
}

}  // namespace

TextPicture AsText(const Engine::Texture& texture) {
    TextPicture rows;
    // Texture rows count from the bottom, text rows from the top.
    for (int y = texture.Height() - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < texture.Width(); ++x) row += LetterOf(texture.Pixel(x, y));
    }
    return rows;
}

std::string GifFile(int width, int height, const std::vector<GifFrame>& frames) {
    std::string file = "GIF89a" + Word(width) + Word(height) + Byte(kHasFourColors) + Word(0) + Palette(kSharedPalette);
    for (const GifFrame& frame : frames) file += Frame(frame);
    return file + ';';
}

}  // namespace Testing
