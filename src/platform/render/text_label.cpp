/*
 * Draws a text as flat quads, laid out in glyph pixels and scaled into the world by a matrix. The
 * setters only mark the layout as stale; Layout arranges it again when WorldBounds or Draw next
 * asks. That is why the layout is mutable and both callers go through Layout.
 */
#include "platform/render/text_label.h"

#include "platform/render/view.h"

namespace Engine {
namespace {

/// Glyphs are rendered once, at about the size that a name has on screen, and then scaled.
constexpr float kGlyphPixels = 32;
constexpr float kOutlinePixels = 3;

}  // namespace

void TextLabel::SetText(std::string_view text) {
    // Setting the same text again keeps the layout, so it may be done every frame.
    if (text == text_) return;
    text_ = text;
    arranged_ = false;
}

void TextLabel::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    arranged_ = false;
}

void TextLabel::SetOutline(Color outline) {
    outline_ = outline;
    arranged_ = false;
}

const TextLayout& TextLabel::Layout() const {
    if (std::exchange(arranged_, true)) return layout_;
    TextStyle style;
    style.font = font_;
    style.size = kGlyphPixels;
    style.bold = true;
    style.align = TextAlign::Center;
    style.wrap = false;
    style.richText = false;
    style.outlineWidth = outline_.a > 0 ? kOutlinePixels : 0;
    style.outlineColor = outline_;
    // Arranged in white, so that the renderer's colour can tint it at drawing time.
    layout_.Arrange(text_, style, Color::White(), {}, 1);
    return layout_;
}

Matrix4 TextLabel::LayoutToWorld() const {
    // Read on every call, so a new `height` needs no new layout. At 0.25, one glyph pixel is 0.25
    // / 32 = 0.0078125 units.
    return GetTransform().LocalToWorld() * Matrix4::Compose({}, {}, Vector3::One() * (height / kGlyphPixels));
}

Bounds TextLabel::WorldBounds() const {
    // Leaves room for the outline on both sides, 6 glyph pixels in each direction, even when there
    // is none.
    return Bounds{{}, Vector3(Layout().Size() + Vector2::One() * (2 * kOutlinePixels))}.Transformed(LayoutToWorld());
}

void TextLabel::Draw(View& view) const {
    const TextLayout& layout = Layout();
    FlatList& list = view.BeginFlat(layout.Atlas().get(), LayoutToWorld());
    for (const GlyphQuad& quad : layout.Backing()) list.AddQuads(quad.Vertices());
    for (const GlyphQuad& quad : layout.Letters()) list.AddQuads(quad.Vertices());
}

void TextLabel::Describe(Core::TypeBuilder<TextLabel>& type) {
    type.Name("Engine.TextLabel").Base<Renderer>();
    type.Property("text", &TextLabel::GetText, &TextLabel::SetText);
    type.Property("font", &TextLabel::GetFont, &TextLabel::SetFont);
    type.Property("outline", &TextLabel::Outline, &TextLabel::SetOutline);
    type.Field("height", &TextLabel::height);
}
REGISTER_TYPE(TextLabel);

}  // namespace Engine
