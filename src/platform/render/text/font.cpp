/*
 * Resolves a font's paths to typefaces on loading, then picks one of them for each character.
 */
#include "platform/render/text/font.h"

#include "platform/assets/resources.h"
#include "platform/render/text/typeface.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

/// Saves each text the search by path.
struct DefaultFont {
    std::shared_ptr<Font> font = Resources::Load<Font>("Fonts/Default");
};

Typeface* OpenIfNamed(const std::string& path) {
    // Null marks an optional typeface that was not named, which Choose then skips.
    return path.empty() ? nullptr : &Typeface::Installed(path);
}

}  // namespace

std::shared_ptr<Font> Font::Default() {
    const std::shared_ptr<Font>& font = Loop::Service<DefaultFont>().font;
    if (!font) throw AssetError("The font Fonts/Default is missing");
    return font;
}

// A real bold typeface wins and needs no thickening. A bold character that only the regular or the
// fallback one has is thickened instead. The fallback is asked only for what the regular one
// lacks.
Font::Choice Font::Choose(char32_t character, bool inBold) const {
    if (inBold && bold_ && bold_->Has(character)) return {*bold_, false};
    if (fallback_ && !Main().Has(character) && fallback_->Has(character)) return {*fallback_, inBold};
    return {Main(), inBold};
}

Typeface& Font::Main() const {
    if (!regular_) throw Core::InvalidOperationError("The font has not been loaded");
    return *regular_;
}

void Font::OnLoaded() {
    // An empty path is not let through here, since Main cannot do without this typeface.
    regular_ = &Typeface::Installed(regular);
    bold_ = OpenIfNamed(bold);
    fallback_ = OpenIfNamed(fallback);
}

void Font::Describe(Core::TypeBuilder<Font>& type) {
    type.Name("Engine.Font").Base<Asset>();
    type.Field("regular", &Font::regular).Field("bold", &Font::bold).Field("fallback", &Font::fallback);
}
REGISTER_TYPE(Font);

}  // namespace Engine
