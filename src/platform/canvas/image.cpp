/*
 * Builds the meshes of images: a plain quad, nine slices, or a part that grows in some direction.
 * Image::BuildMesh picks the way from the mode and the sprite, and the helpers add matching pieces
 * of the area and of the texture. The colour goes into the vertices, while the tint is left to the
 * painting.
 */
#include "platform/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/quad.h"

namespace Engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

/// The largest rectangle of those proportions in `area`, placed in it as the pivot is.
Rect FitInside(Rect area, Vector2 proportions, Vector2 pivot) {
    // Sizes of zero or less have no proportions and would spoil the division below.
    if (proportions.x <= 0 || proportions.y <= 0) return area;
    // The tighter axis decides. A 50 by 50 sprite in an area of 200 by 100 gets the factor 2, not
    // 4, and so becomes 100 by 100. With a pivot of 0.5, half of the spare width, 50, lies on its
    // left.
    const Vector2 size = proportions * std::min(area.width / proportions.x, area.height / proportions.y);
    const Vector2 min = area.Min() + (area.Size() - size) * pivot;
    return Rect::FromCorners(min, min + size);
}

void AddSliced(UiMesh& mesh, Rect area, const Sprite& sprite, float borderScale, ByteColor color) {
    const Vector2 before(sprite.border.left, sprite.border.bottom);
    const Vector2 after(sprite.border.right, sprite.border.top);
    const Vector2 both = before + after;
    // One scale serves both axes, so the borders keep their proportions. Borders of 20 and 20 in a
    // width of 30 bring a scale of 1 down to 0.75: each takes 15, and the middle vanishes. The
    // test for zero avoids dividing by absent borders.
    if (both.x > 0) borderScale = std::min(borderScale, area.width / both.x);
    if (both.y > 0) borderScale = std::min(borderScale, area.height / both.y);

    // Gives the four cut positions of each axis, x and y paired in one vector. The same cuts serve
    // the area, in canvas units, and the texture, where a border of 8 pixels out of 64 takes
    // 0.125.
    const auto cuts = [&](Rect rect, Vector2 scale) {
        return std::array{rect.Min(), rect.Min() + before * scale, rect.Max() - after * scale, rect.Max()};
    };
    const Vector2 textureSize = sprite.texture->Size();
    const std::array<Vector2, 4> places = cuts(area, Vector2::One() * borderScale);
    const std::array<Vector2, 4> uvs = cuts(sprite.UvRect(), {1 / textureSize.x, 1 / textureSize.y});
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            // Leaves out cells without extent, such as those of a missing border.
            if (cell(places).width > 0 && cell(places).height > 0) mesh.AddQuad(cell(places), cell(uvs), color);
        }
    }
}

/// A fan from the centre, with a spoke at each eighth of a turn so that the corners are met.
void AddSector(UiMesh& mesh, Rect area, Rect uv, float amount, bool clockwise, ByteColor color) {
    constexpr int kSpokes = 8;
    const auto vertexAt = [&](Vector2 share) {
        return FlatVertex{Vector3(PointAt(area, share)), color, PointAt(uv, share)};
    };
    const auto rimAt = [&](float turn) {
        // A turn of 0 points up, and the sign of x sets the sense of rotation.
        const Vector2 way(std::sin(turn * 2 * kPi) * (clockwise ? 1.0F : -1.0F), std::cos(turn * 2 * kPi));
        // Dividing by the larger component pushes the point out to the edge of the unit square. An
        // eighth of a turn clockwise gives equal components, hence 0.5 each from the centre: the
        // corner (1, 1).
        return vertexAt(kWhole.Center() + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    // Replaces the vertices, and the indices below count from 0, so the mesh must arrive empty.
    mesh.vertices = {vertexAt(kWhole.Center()), rimAt(0)};
    // An amount of 0.3 covers 2.4 eighths, so three spokes follow, at 0.125, 0.25 and 0.3; the
    // last is cut to the amount. Each closes a triangle with the centre, vertex 0, and the rim
    // point before it.
    for (std::uint32_t spoke = 1; static_cast<float>(spoke - 1) < amount * kSpokes; ++spoke) {
        mesh.vertices.push_back(rimAt(std::min(amount, static_cast<float>(spoke) / kSpokes)));
        mesh.indices.insert(mesh.indices.end(), {0, spoke, spoke + 1});
    }
}

void AddFilled(UiMesh& mesh, Rect area, Rect uv, float amount, FillDirection direction, ByteColor color) {
    // Written so that NaN is turned away along with zero and less.
    if (!(amount > 0)) return;
    // One share cuts both the area and the texture, so the picture is uncovered rather than
    // squeezed. Left at 0.25 takes the share from 0.75 to 1 of each.
    const auto addPart = [&](Rect share) { mesh.AddQuad(PartOf(area, share), PartOf(uv, share), color); };
    switch (direction) {
        case FillDirection::Right: return addPart({0, 0, amount, 1});
        case FillDirection::Left: return addPart({1 - amount, 0, amount, 1});
        case FillDirection::Up: return addPart({0, 0, 1, amount});
        case FillDirection::Down: return addPart({0, 1 - amount, 1, amount});
        case FillDirection::Clockwise: return AddSector(mesh, area, uv, amount, true, color);
        case FillDirection::CounterClockwise: return AddSector(mesh, area, uv, amount, false, color);
    }
}

}  // namespace

void Image::BuildMesh(UiMesh& mesh) {
    Rect area = GetUiRect().LocalRect();
    if (area.width <= 0 || area.height <= 0) return;
    const ByteColor color = ByteColor::From(GetColor());
    // A sprite without a texture counts as none, which also spares AddSliced a null texture.
    const Sprite* sprite = MainTexture() ? sprite_.get() : nullptr;
    // Without a sprite, the sliced mode falls through to the plain quad. With one, keepAspect_ has
    // no effect.
    if (sprite && mode_ == ImageMode::Sliced) return AddSliced(mesh, area, *sprite, borderScale_, color);

    if (sprite && keepAspect_) area = FitInside(area, sprite->rect.Size(), GetUiRect().Pivot());
    // Without a sprite the whole unit square is used, so Filled also works on a plain rectangle.
    const Rect uv = sprite ? sprite->UvRect() : kWhole;
    if (mode_ == ImageMode::Filled) return AddFilled(mesh, area, uv, fillAmount_, fillDirection_, color);
    mesh.AddQuad(area, uv, color);
}

const Texture* Image::MainTexture() const {
    return sprite_ ? sprite_->texture.get() : nullptr;
}

void Describe(Core::TypeBuilder<ImageMode>& type) {
    using enum ImageMode;
    type.Name("Engine.ImageMode").Enumerators({{"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled}});
}

void Describe(Core::TypeBuilder<FillDirection>& type) {
    using enum FillDirection;
    type.Name("Engine.FillDirection");
    type.Enumerators({{"Right", Right}, {"Left", Left}, {"Up", Up}, {"Down", Down}});
    type.Enumerators({{"Clockwise", Clockwise}, {"CounterClockwise", CounterClockwise}});
}

void Image::Describe(Core::TypeBuilder<Image>& type) {
    type.Name("Engine.Image").Base<Graphic>();
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite);
    type.Property("mode", &Image::Mode, &Image::SetMode);
    type.Property("keepAspect", &Image::KeepsAspect, &Image::SetKeepAspect);
    type.Property("borderScale", &Image::BorderScale, &Image::SetBorderScale);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("fillDirection", &Image::GetFillDirection, &Image::SetFillDirection);
}
REGISTER_TYPE(Image);

void TextureImage::BuildMesh(UiMesh& mesh) {
    // The texture part is stretched to the rectangle whatever its proportions.
    mesh.AddQuad(GetUiRect().LocalRect(), uvRect_, ByteColor::From(GetColor()));
}

void TextureImage::Describe(Core::TypeBuilder<TextureImage>& type) {
    type.Name("Engine.TextureImage").Base<Graphic>();
    type.Property("texture", &TextureImage::GetTexture, &TextureImage::SetTexture);
    type.Property("uvRect", &TextureImage::UvRect, &TextureImage::SetUvRect);
}
REGISTER_TYPE(TextureImage);

}  // namespace Engine
