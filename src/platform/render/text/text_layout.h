#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/quad.h"
#include "platform/render/text/rich_text.h"
#include "platform/render/text/text_style.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

/// A placed piece of the glyph atlas.
struct GlyphQuad {
    std::array<Vector2, 4> corners;  ///< Bottom left, top left, top right, bottom right.
    Rect uv;
    ByteColor color;

    std::array<FlatVertex, 4> Vertices() const { return QuadVertices(corners, uv, color); }
};

/// Turns a text into quads, for the canvas and for labels in the world. Draw Backing, then Letters, with Atlas.
/// It keeps its buffers, so setting a text no longer than an earlier one, in glyphs seen before, allocates nothing.
class TextLayout {
public:
    /// Sets `text` in `box`. An empty box with `wrap` off aligns it about a point. The glyphs are rendered for
    /// `pixelsPerUnit` screen pixels to a unit of the box. The alpha of `color` also fades tags, outline and shadow.
    void Arrange(std::string_view text, const TextStyle& style, Color color, Rect box, float pixelsPerUnit);

    /// One for each character outside the tags, in order. Those of blanks have no area.
    std::span<const GlyphQuad> Letters() const { return letters_; }

    /// The shadow and then the outline, whichever the style has: for each, as many quads as there are letters.
    std::span<const GlyphQuad> Backing() const { return backing_; }

    /// What the tags said about each letter. The quad of an inline picture has the picture's coordinates.
    const RichText& Source() const { return source_; }

    /// The width of the longest line and the height of all.
    Vector2 Size() const { return size_; }

    /// The texture that the quads point into: white, with the coverage as alpha. Texts share one until it runs full.
    const std::shared_ptr<Texture>& Atlas() const { return atlas_; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float baseline = 0;  ///< Down from the top of the text.
    };
    struct Job;

    void Measure(const Job& job);
    bool BreakLines(const Job& job);
    void AddLine(const Job& job, std::size_t begin, std::size_t end);
    void Fit(Job& job);
    void Place(const Job& job);
    void PlaceLetter(const Job& job, std::size_t index, Vector2 pen);

    RichText source_;
    std::vector<float> advances_;  ///< At the style's full size.
    std::vector<Line> lines_;
    std::vector<GlyphQuad> letters_;
    std::vector<GlyphQuad> backing_;
    Vector2 size_;
    std::shared_ptr<Texture> atlas_;
};

}  // namespace Engine
