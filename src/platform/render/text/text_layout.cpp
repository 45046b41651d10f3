/*
 * Arranges a styled text in a box as one quad per character, plus quads for shadow and outline.
 * Arrange reads the tags, measures the advances once at full size, breaks lines at ever smaller
 * scales until they fit, and then places the letters. A Job carries the inputs through these
 * steps, along with the shrink factor and the resolution, which may drop on the way. Characters,
 * advances and letters share one index, so each step must keep an entry even for what is not
 * drawn.
 */
#include "platform/render/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/render/text/glyph_atlas.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

// Glyphs outside these sizes are scaled from the nearest.
constexpr int kSmallestGlyph = 6;
constexpr int kLargestGlyph = 256;

constexpr float kOutlineStepsPerPixel = 64;
constexpr float kItalicSlant = 0.2F;
constexpr float kPictureDrop = 0.15F;  ///< The share of an inline picture that hangs below the baseline.
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShrink = 0.2F;
constexpr float kCoarsest = 0.01F;  ///< Pixels to a unit.
// Keeps rounding errors from breaking a line that fits exactly.
constexpr float kFitTolerance = 0.01F;

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kClosingMarks = U"，。、；：！？）》」』】,.;:!?)";
constexpr std::u32string_view kOpeningMarks = U"（《「『【(";

bool IsBlank(char32_t code) {
    return code < U' ' || Core::Text::IsWhiteSpace(code);
}

/// Words break after blanks and hyphens, and ideographs anywhere but on the wrong side of a punctuation mark.
bool CanBreakBetween(char32_t before, char32_t after) {
    // Decided before the marks are looked at, so a line may break after a space even if a closing
    // mark follows.
    if (IsBlank(before)) return before != kNoBreakSpace;
    if (kClosingMarks.find(after) != kClosingMarks.npos || kOpeningMarks.find(before) != kOpeningMarks.npos) {
        return false;
    }
    // The character that stands for an inline picture, 0xFFFC, is above the limit too, so lines
    // can break on either side of a picture.
    return before == U'-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// The share of the spare room that goes to the left of the text, and above it.
Vector2 AlignShares(TextAlign align) {
    // Relies on the order of the enumerators, three to a row. BottomRight is 8, so row 2 and
    // column 2, which gives the shares (1, 1); Center is 4 and gives (0.5, 0.5).
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return Vector2(static_cast<float>(column), static_cast<float>(row)) / 2;
}

GlyphQuad MakeQuad(Rect area, Rect uv, Vector2 pen, float scale, bool italic, Color color) {
    GlyphQuad quad{CornersOf(area), uv, ByteColor::From(color)};
    for (Vector2& corner : quad.corners) {
        // Slants about the baseline, before the pen is added: what is above leans right, what
        // hangs below leans left.
        if (italic) corner.x += corner.y * kItalicSlant;
        corner = pen + corner * scale;
    }
    return quad;
}

}  // namespace

struct TextLayout::Job {
    bool HasShadow() const { return style.shadowColor.a > 0; }
    bool HasOutline() const { return style.outlineWidth > 0 && style.outlineColor.a > 0; }
    // At 2 pixels to a unit, 1.3 becomes 2.6 pixels, rounds to 3 and comes back as 1.5.
    float OnPixel(float length) const { return std::round(length * pixelsPerUnit) / pixelsPerUnit; }

    const TextStyle& style;
    const Font& font;
    GlyphAtlas& atlas;
    Color color;
    Rect box;
    float pixelsPerUnit;
    float shrink = 1;
};

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Color color, Rect box, float pixelsPerUnit) {
    // Held here because the job keeps only a reference to the font.
    const std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
    Job job{style, *font, Loop::Service<GlyphAtlas>(), color, box, pixelsPerUnit > 0 ? pixelsPerUnit : 1};
    source_.Read(text, style);
    Measure(job);
    Fit(job);

    // A page that runs full on the way leaves the first glyphs behind. The second try has a fresh page to itself, and
    // a text too rich even for that makes do with coarser glyphs.
    for (bool first = true;; first = false) {
        atlas_ = job.atlas.Page();
        Place(job);
        // The quads can name a single texture, so the result counts only if the page stayed the
        // same from the first glyph to the last.
        if (atlas_ == job.atlas.Page()) return;
        if (!first) job.pixelsPerUnit /= 2;
        if (job.pixelsPerUnit < kCoarsest) throw Core::NotSupportedError("The text has too many different glyphs");
    }
}

void TextLayout::Measure(const Job& job) {
    advances_.clear();
    const Typeface* previousTypeface = nullptr;
    char32_t previous = 0;
    for (const StyledCharacter& character : source_.Characters()) {
        // Line breaks and other control characters take no room, but still need their entry.
        if (character.picture || (character.code < U' ' && character.code != U'\t')) {
            advances_.push_back(character.picture ? character.size : 0);
            previousTypeface = nullptr;
            continue;
        }
        const char32_t code = character.code == U'\t' ? U' ' : character.code;
        const Typeface& typeface = job.font.Choose(code, character.bold).typeface;
        // Kerning belongs to the gap between two letters, so it goes to the advance of the earlier
        // one. It applies only within one typeface; a picture or control character in between
        // resets that.
        if (&typeface == previousTypeface) advances_.back() += typeface.Kerning(previous, code) * character.size;
        advances_.push_back(typeface.Advance(code) * character.size);
        previousTypeface = &typeface;
        previous = code;
    }
}

void TextLayout::Fit(Job& job) {
    for (;; job.shrink *= kShrinkStep) {
        const bool wordsWhole = BreakLines(job);
        const bool fits = size_.x <= job.box.width + kFitTolerance && size_.y <= job.box.height + kFitTolerance;
        if (!job.style.shrinkToFit || (wordsWhole && fits) || job.shrink <= kSmallestShrink) return;
    }
}

/// Tells whether all words stayed whole.
bool TextLayout::BreakLines(const Job& job) {
    const std::span<const StyledCharacter> characters = source_.Characters();
    // The advances are at full size, so the limit grows instead: a box 200 wide at a shrink of 0.5
    // holds 400.
    const float limit = (job.box.width + kFitTolerance) / job.shrink;
    lines_.clear();
    size_ = {};
    bool wordsWhole = true;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters.size();) {
        const char32_t code = characters[i].code;
        // A line never begins with a blank through wrapping: blanks stay at the end of the line
        // before, even past the limit.
        const bool canEndLine = i > begin && !IsBlank(code);
        if (canEndLine && CanBreakBetween(characters[i - 1].code, code)) lastBreak = i;
        width += advances_[i];
        if (code == U'\n') {
            ++i;
        } else if (job.style.wrap && canEndLine && width > limit) {
            // A `lastBreak` not beyond `begin` is left from an earlier line, so the word fills
            // this line alone and is cut before character i. As i is past `begin`, each line gets
            // at least one character and the loop moves on.
            wordsWhole = wordsWhole && lastBreak > begin;
            // Goes back to measure the carried word again. With advances of 10 and a limit of 45,
            // "ab cdef" overflows at the d, returns to the c and leaves "ab " as the first line.
            if (lastBreak > begin) i = lastBreak;
        } else {
            ++i;
            continue;
        }
        AddLine(job, begin, i);
        begin = i;
        width = 0;
    }
    // Added even when empty, so an empty text, or one that ends in a line break, still has a last
    // line with a height.
    AddLine(job, begin, characters.size());
    return wordsWhole;
}

void TextLayout::AddLine(const Job& job, std::size_t begin, std::size_t end) {
    const std::span<const StyledCharacter> characters = source_.Characters();
    Line line{begin, end};
    float pen = 0;
    float largest = begin == end ? job.style.size : 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += advances_[i] * job.shrink;
        largest = std::max(largest, characters[i].size);

        // Blanks before a break do not count, but those that end the text do: a caret stands behind them.
        if (!IsBlank(characters[i].code) || end == characters.size()) line.width = pen;
    }

    const float descent = job.font.Main().Descent() * largest * job.shrink;
    const float height = job.font.Main().Ascent() * largest * job.shrink + descent;
    // Spacing applies from the second line on. Three lines of height 40 with a spacing of 1.5 make
    // 40 + 60 + 60 = 160.
    size_ = {std::max(size_.x, line.width), size_.y + (lines_.empty() ? height : height * job.style.lineSpacing)};
    line.baseline = size_.y - descent;
    lines_.push_back(line);
}

void TextLayout::Place(const Job& job) {
    const std::size_t count = advances_.size();
    letters_.assign(count, {});
    backing_.assign((job.HasShadow() ? count : 0) + (job.HasOutline() ? count : 0), {});

    const Vector2 shares = AlignShares(job.style.align);
    // The y axis points up. With a box 100 high, a text of 40 and a share of 0.5, the text starts
    // 30 below the upper edge.
    const float top = job.box.Max().y - (job.box.height - size_.y) * shares.y;
    for (const Line& line : lines_) {
        float x = job.box.x + (job.box.width - line.width) * shares.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Only the pen is rounded, not x, so the rounding errors do not add up along the line.
            PlaceLetter(job, i, {job.OnPixel(x), job.OnPixel(top - line.baseline)});
            x += advances_[i] * job.shrink;
        }
    }
}

void TextLayout::PlaceLetter(const Job& job, std::size_t index, Vector2 pen) {
    const StyledCharacter& character = source_.Characters()[index];
    const float size = character.size * job.shrink;
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * job.color.a); };
    if (character.picture) {
        const Color color = faded(character.color.value_or(Color::White()));
        letters_[index] = MakeQuad({0, -kPictureDrop, 1, 1}, *character.picture, pen, size, false, color);
        return;
    }
    if (IsBlank(character.code) || size <= 0) {
        // All corners coincide, so nothing shows, but the quad still tells where the blank stands.
        letters_[index].corners.fill(pen);
        return;
    }

    // Within the range of sizes a pixel of the glyph is exactly a pixel of the screen, which is what keeps it sharp.
    const int wanted = Core::Number::Saturate(std::round(size * job.pixelsPerUnit));
    const int pixelSize = Clamp(wanted, kSmallestGlyph, kLargestGlyph);
    // Size 10 at 3 pixels to a unit wants 30 pixels, with a scale of 1/3. Size 100 at 5 wants 500,
    // gets 256, and is stretched by 100/256 units a pixel.
    const float scale = pixelSize == wanted ? 1 / job.pixelsPerUnit : size / static_cast<float>(pixelSize);
    const Font::Choice choice = job.font.Choose(character.code, character.bold);
    const auto quad = [&](float outline, Vector2 at, Color color) {
        // The outline is part of the glyph's key, so it is counted in whole steps: 2 units at a
        // scale of 1/3 are 6 pixels, or 384 steps. Half the letter's size is the most it can be.
        const int steps = Core::Number::Saturate(std::min(outline, size / 2) / scale * kOutlineStepsPerPixel);
        const AtlasGlyph glyph = job.atlas.Find(choice.typeface, {character.code, pixelSize, choice.thicken, steps});
        return MakeQuad(glyph.area, glyph.uv, at, scale, character.italic, color);
    };

    const TextStyle& style = job.style;
    const float outline = job.HasOutline() ? style.outlineWidth * job.shrink : 0;
    letters_[index] = quad(0, pen, character.color ? faded(*character.color) : job.color);
    // Cast with the outline's width, so that the shadow matches the outlined letter.
    if (job.HasShadow()) backing_[index] = quad(outline, pen + style.shadowOffset, faded(style.shadowColor));
    if (job.HasOutline()) {
        // The outlines fill the last part of the buffer: they start at 0 without a shadow, and
        // behind the shadows with one.
        backing_[backing_.size() - letters_.size() + index] = quad(outline, pen, faded(style.outlineColor));
    }
}

}  // namespace Engine
