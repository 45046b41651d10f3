#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/text/typeface.h"
#include "platform/render/texture.h"

namespace Engine {

/// A glyph on a page of the atlas.
struct AtlasGlyph {
    Rect area;  ///< Pixels from the pen on the baseline.
    Rect uv;
};

/// The glyphs of all fonts and sizes, rendered on first use and packed in rows. A full page is left to the texts that
/// still use it and a new one begun, so what has been laid out stays valid.
class GlyphAtlas {
public:
    GlyphAtlas();

    /// The glyph on the current page. That may be a new page afterwards.
    AtlasGlyph Find(Typeface& typeface, const GlyphRequest& request);

    const std::shared_ptr<Texture>& Page() const { return page_; }

private:
    void BeginPage(int size);
    void MakeRoom(int width, int height);
    AtlasGlyph Insert(const GlyphBitmap& bitmap);

    std::shared_ptr<Texture> page_;
    std::map<std::pair<const Typeface*, GlyphRequest>, AtlasGlyph> glyphs_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace Engine
