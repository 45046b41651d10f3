#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Which picture of a character is wanted.
struct GlyphRequest {
    char32_t character = 0;
    int pixelSize = 0;  ///< The height of the em square.
    bool thicken = false;
    int outline = 0;  ///< How far it is grown on all sides, in 64ths of a pixel.

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    int left = 0;  ///< Of the lower left corner, from the pen on the baseline.
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  ///< Row after row from the bottom.
};

/// One font file. Measures are in ems. Main thread only.
class Typeface {
public:
    /// By its path below one of the system's font folders. It stays open for the rest of the run.
    /// Throws IoError when there is no such file, FormatError when it is no scalable font, and ArgumentError, having
    /// opened nothing, when the path leads out of the font folders.
    static Typeface& Installed(const std::string& path);

    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// How far a line reaches above and below its baseline; both positive.
    float Ascent() const;
    float Descent() const;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;

    /// What to add to the advance of `left` when `right` follows.
    float Kerning(char32_t left, char32_t right) const;

    /// Empty for a character that leaves no mark.
    GlyphBitmap Render(const GlyphRequest& request);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
