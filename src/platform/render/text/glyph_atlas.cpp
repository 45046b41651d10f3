/*
 * Renders glyphs on demand into a shared texture and remembers where each one went. Find looks a
 * glyph up and, if it is new, has Insert reserve a place through MakeRoom and copy the coverage
 * there. The map describes the current page only, so it is emptied whenever a page begins.
 */
#include "platform/render/text/glyph_atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kFirstPageSize = 1024;
constexpr int kLargestPageSize = 2048;

/// Clear pixels around each glyph. Its quad includes them, so that a scaled edge fades out instead of being cut.
constexpr int kMargin = 1;

// Insert writes alpha alone, so the colour stays white up to and beyond the edge of a glyph.
constexpr ByteColor kClearWhite{255, 255, 255, 0};

Rect PixelRect(int x, int y, int width, int height, float scale) {
    const auto scaled = [scale](int pixels) { return static_cast<float>(pixels) * scale; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    BeginPage(kFirstPageSize);
}

AtlasGlyph GlyphAtlas::Find(Typeface& typeface, const GlyphRequest& request) {
    if (const auto known = glyphs_.find({&typeface, request}); known != glyphs_.end()) return known->second;
    const AtlasGlyph glyph = Insert(typeface.Render(request));
    // Stored only after Insert, which may begin a page and clear the map.
    glyphs_[{&typeface, request}] = glyph;
    return glyph;
}

void GlyphAtlas::BeginPage(int size) {
    page_ = std::make_shared<Texture>(size, size, kClearWhite);
    glyphs_.clear();
    x_ = y_ = rowHeight_ = 0;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (x_ + width > page_->Width()) {
        x_ = 0;
        // The next row starts below the tallest glyph of this one.
        y_ += std::exchange(rowHeight_, 0);
    }
    if (y_ + height > page_->Height()) BeginPage(kLargestPageSize);
    rowHeight_ = std::max(rowHeight_, height);
}

AtlasGlyph GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // Measured against the first page, the smallest, so whatever passes fits on any fresh page.
    if (bitmap.coverage.empty() || std::max(width, height) > kFirstPageSize) return {};
    MakeRoom(width, height);

    const std::span<ByteColor> pixels = page_->Pixels();
    for (int row = 0; row < bitmap.height; ++row) {
        ByteColor* target = &pixels[(y_ + kMargin + row) * page_->Width() + x_ + kMargin];
        const std::uint8_t* source = &bitmap.coverage[row * bitmap.width];
        for (int column = 0; column < bitmap.width; ++column) target[column].a = source[column];
    }
    page_->Apply();

    const int x = std::exchange(x_, x_ + width);
    // Pages are square, so the width scales both axes.
    return {PixelRect(bitmap.left - kMargin, bitmap.bottom - kMargin, width, height, 1),
            PixelRect(x, y_, width, height, 1 / page_->Size().x)};
}

}  // namespace Engine
