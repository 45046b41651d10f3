/*
 * Opens scalable fonts through FreeType, measures their characters and turns them into coverage
 * bitmaps. Each Typeface owns a FreeType library and the one face opened from it. The measures
 * come from unscaled font units divided by the units of the em, so they do not depend on the pixel
 * size that Render last set on the face. Render loads a character into the face's glyph slot, may
 * thicken it there, copies it out, may grow the copy, and turns that into pixels.
 */
#include "platform/render/text/typeface.h"

#include <algorithm>
#include <map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/core/error.h"
#include "platform/core/file.h"

namespace Engine {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

/// What thickening adds to a stem for each pixel of the size, in 64ths of a pixel.
constexpr int kThickening = 2;

template <auto kRelease>
struct Release {
    void operator()(auto* handle) const { kRelease(handle); }
};
template <class Handle, auto kRelease>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release<kRelease>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// Runs one of the operations that put a new glyph in the place of the old one, or leave it there when they fail.
template <class F>
bool Convert(OwnedGlyph& glyph, F operation) {
    // The operation may destroy the old glyph and store another in the handle. The owner therefore
    // lets go first and then takes whatever the handle holds, or the old glyph would be freed
    // twice.
    FT_Glyph handle = glyph.release();
    const FT_Error error = operation(&handle);
    glyph.reset(handle);
    return error == 0;
}

// Keeps only the outer border of the stroke, which fills as a larger letter and not as a hollow
// line. On a failure the glyph stays as it was and can still be rendered.
void Grow(OwnedGlyph& glyph, int distance) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    const Owned<FT_Stroker, FT_Stroker_Done> owned(stroker);
    FT_Stroker_Set(stroker, distance, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    Convert(glyph, [&](FT_Glyph* handle) { return FT_Glyph_StrokeBorder(handle, stroker, false, true); });
}

GlyphBitmap CopyOut(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const int height = static_cast<int>(source.rows);
    // FreeType gives the top edge above the baseline: a top of 20 with 24 rows puts the bottom at
    // -4.
    GlyphBitmap bitmap{glyph.left, glyph.top - height, static_cast<int>(source.width), height};
    // The source starts with its top row, so the walk goes backwards. Rows are `pitch` bytes
    // apart, which can be more than `width`, so each is copied by itself.
    for (int row = height - 1; row >= 0 && source.buffer; --row) {
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace

struct Typeface::State {
    float InEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(face.get(), character); }

    Owned<FT_Library, FT_Done_FreeType> library;
    // Declared after the library so that it is destroyed first: FT_Done_FreeType also frees the
    // faces still open, and this handle would dangle.
    Owned<FT_Face, FT_Done_Face> face;
};

Typeface& Typeface::Installed(const std::string& path) {
    static std::map<std::filesystem::path, Typeface> opened;
    for (const std::filesystem::path folder : kFontFolders) {
        const std::filesystem::path file = Core::File::Below(folder, path);
        std::error_code unreadable;
        // The typeface is built in the map only when the path is new, and a constructor that
        // throws leaves no entry. Map nodes do not move, so references handed out earlier stay
        // valid.
        if (std::filesystem::is_regular_file(file, unreadable)) return opened.try_emplace(file, file).first->second;
    }
    throw Core::IoError("The font \"" + path + "\" is not installed");
}

Typeface::Typeface(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), 0, &face);
    // Both handles get their owners before the check, so the throw below releases them too.
    state_->library.reset(library);
    state_->face.reset(face);
    if (!face || !FT_IS_SCALABLE(face)) throw Core::FormatError(file.string() + " is not a scalable font");
}

Typeface::~Typeface() = default;

float Typeface::Ascent() const {
    return state_->InEms(state_->face->ascender);
}

float Typeface::Descent() const {
    return -state_->InEms(state_->face->descender);
}

bool Typeface::Has(char32_t character) const {
    return state_->IndexOf(character) != 0;
}

float Typeface::Advance(char32_t character) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(state_->face.get(), state_->IndexOf(character), FT_LOAD_NO_SCALE, &advance);
    return state_->InEms(advance);
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(state_->face.get(), state_->IndexOf(left), state_->IndexOf(right), FT_KERNING_UNSCALED, &kerning);
    return state_->InEms(kerning.x);
}

GlyphBitmap Typeface::Render(const GlyphRequest& request) {
    FT_Face face = state_->face.get();
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(request.pixelSize)) != 0) return {};
    if (FT_Load_Char(face, request.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    // The strength is in 64ths of a pixel: at 32 pixels it is 32 * 2 = 64, one whole pixel. This
    // needs an outline, hence FT_LOAD_NO_BITMAP above.
    if (request.thicken) FT_Outline_Embolden(&face->glyph->outline, request.pixelSize * kThickening);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
    OwnedGlyph glyph(copy);
    if (request.outline > 0) Grow(glyph, request.outline);
    const auto toBitmap = [](FT_Glyph* handle) { return FT_Glyph_To_Bitmap(handle, FT_RENDER_MODE_NORMAL, {}, true); };
    // The cast holds only after a successful conversion, when the glyph has become a bitmap glyph.
    return Convert(glyph, toBitmap) ? CopyOut(*reinterpret_cast<FT_BitmapGlyph>(glyph.get())) : GlyphBitmap();
}

}  // namespace Engine
