/*
 * Lays out a string and draws it in runs of letters that share a texture and a material. BuildMesh
 * fills the layout, one quad for each letter and the list of looks; Paint later reads all three,
 * so they must stem from the same build. Paint draws outline and shadow first and the letters over
 * them.
 */
#include "platform/canvas/text.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

const TextLayout& Text::Layout() {
    // Called for its side effect: BuildMesh is what fills layout_.
    CurrentMesh();
    return layout_;
}

void Text::BuildMesh(UiMesh& mesh) {
    const Ref<Canvas> canvas = GetCanvas();
    layout_.Arrange(text_, style_, GetColor(), GetUiRect().LocalRect(), canvas ? canvas->ScaleFactor() : 1);

    looks_.clear();
    for (std::size_t i = 0; i < layout_.Letters().size(); ++i) {
        // Letters and source characters correspond by index.
        const StyledCharacter& character = layout_.Source().Characters()[i];
        GlyphQuad quad = layout_.Letters()[i];
        Look look{i, layout_.Atlas(), MaterialOf(character)};
        if (character.picture) {
            const Sprite* sprite = PictureOf(character);
            look.texture = sprite ? sprite->texture : nullptr;
            // The letter's coordinates are relative to the whole picture, and are mapped into the
            // part of the texture that the sprite occupies.
            if (sprite) quad.uv = PartOf(sprite->UvRect(), quad.uv);
            // With neither picture nor material the quad is made transparent rather than left out,
            // because Look::firstLetter counts on one quad for each letter.
            if (!sprite && !look.material) quad.color.a = 0;
        }
        // A new run starts only where the look changes. Ten letters with a picture at index 5 give
        // runs that start at 0, 5 and 6.
        if (looks_.empty() || looks_.back().texture != look.texture || looks_.back().material != look.material) {
            looks_.push_back(std::move(look));
        }
        mesh.AddQuad(quad.Vertices());
    }
}

void Text::Paint(const UiMesh& mesh, UiPainter painter) const {
    if (painter.overlay) {
        // The glyphs lie on whole pixels from the pivot, so they stay crisp if that does too.
        Vector4& pivot = painter.placement.columns[3];
        // The painter was passed by value, so the caller's placement is not changed.
        pivot = {std::round(pivot.x), std::round(pivot.y), pivot.z, pivot.w};
    }
    // The quads are counted in the finished mesh, since mesh effects may have removed some.
    PaintBacking(mesh.indices.size() / UiMesh::kIndicesPerQuad, painter);

    const std::span<const std::uint32_t> indices = mesh.indices;
    // Limited to the indices that are there. With runs starting at letters 0 and 5 and only 3
    // quads left, the first run draws those 3 and the second is empty. The last run reaches to the
    // end of the mesh.
    const auto startOf = [&](std::size_t run) {
        return run < looks_.size() ? std::min(looks_[run].firstLetter * UiMesh::kIndicesPerQuad, indices.size())
                                   : indices.size();
    };
    for (std::size_t run = 0; run < looks_.size(); ++run) {
        const Look& look = looks_[run];
        painter.Use(look.texture.get(), look.material ? look.material.get() : GetMaterial().get());
        painter.list.Add(mesh.vertices, indices.subspan(startOf(run), startOf(run + 1) - startOf(run)));
    }
}

void Text::PaintBacking(std::size_t letterCount, const UiPainter& painter) const {
    const std::span<const GlyphQuad> backing = layout_.Backing();
    if (backing.empty()) return;
    painter.Use(layout_.Atlas().get(), GetMaterial().get());
    for (std::size_t i = 0; i < backing.size(); ++i) {
        // The backing repeats the whole row of letters, so the remainder tells which letter a quad
        // belongs to. Of 10 letters, quad 23 belongs to letter 3, and is skipped if only 3 letters
        // are left.
        if (i % layout_.Letters().size() < letterCount) painter.list.AddQuads(backing[i].Vertices());
    }
}

// Null for an index outside the list, upon which Paint uses the material of the text itself.
std::shared_ptr<Material> Text::MaterialOf(const StyledCharacter& character) const {
    const bool listed = character.material >= 0 && character.material < std::ssize(materials);
    return listed ? materials[character.material] : nullptr;
}

// The first match in the list wins, and sprites without a texture are passed over. The pointer is
// borrowed from `pictures`.
const Sprite* Text::PictureOf(const StyledCharacter& character) const {
    for (const std::shared_ptr<Sprite>& sprite : pictures) {
        if (sprite && sprite->texture && sprite->Name() == character.pictureName) return sprite.get();
    }
    return nullptr;
}

// Makes a property of one member of style_. Its setter goes through Change, as the setters in the
// class do.
template <auto kField>
void Text::DescribeStyle(Core::TypeBuilder<Text>& type, std::string_view name) {
    using Field = std::remove_reference_t<decltype(TextStyle().*kField)>;
    type.Property(
        name, [](Text& text) { return text.style_.*kField; },
        [](Text& text, Field value) { text.Change(text.style_.*kField, std::move(value)); });
}

void Text::Describe(Core::TypeBuilder<Text>& type) {
    type.Name("Engine.Text").Base<Graphic>();
    type.Property("text", &Text::GetText, &Text::SetText);
    DescribeStyle<&TextStyle::font>(type, "font");
    DescribeStyle<&TextStyle::size>(type, "fontSize");
    DescribeStyle<&TextStyle::bold>(type, "bold");
    DescribeStyle<&TextStyle::italic>(type, "italic");
    DescribeStyle<&TextStyle::align>(type, "align");
    DescribeStyle<&TextStyle::lineSpacing>(type, "lineSpacing");
    DescribeStyle<&TextStyle::wrap>(type, "wrap");
    DescribeStyle<&TextStyle::shrinkToFit>(type, "shrinkToFit");
    DescribeStyle<&TextStyle::richText>(type, "richText");
    DescribeStyle<&TextStyle::outlineWidth>(type, "outlineWidth");
    DescribeStyle<&TextStyle::outlineColor>(type, "outlineColor");
    DescribeStyle<&TextStyle::shadowOffset>(type, "shadowOffset");
    DescribeStyle<&TextStyle::shadowColor>(type, "shadowColor");
    type.Field("materials", &Text::materials).Field("pictures", &Text::pictures);
}
REGISTER_TYPE(Text);

}  // namespace Engine
