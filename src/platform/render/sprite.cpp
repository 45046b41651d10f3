/*
 * Makes a sprite from a picture file and turns its pixel rectangle into texture coordinates for
 * sampling and world units for placing.
 */
#include "platform/render/sprite.h"

#include "platform/assets/importer.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> ImportSprite(Core::ByteView file) {
    return std::make_shared<Sprite>(Texture::Import(file));
}

const Importer kSprites({".png", ".jpg", ".jpeg"}, Core::TypeOf<Sprite>(), ImportSprite);

}  // namespace

void SpriteBorder::Describe(Core::TypeBuilder<SpriteBorder>& type) {
    type.Name("Engine.SpriteBorder").ValueType();
    type.Field("left", &SpriteBorder::left).Field("bottom", &SpriteBorder::bottom);
    type.Field("right", &SpriteBorder::right).Field("top", &SpriteBorder::top);
}

Sprite::Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    // Fills `rect` from the texture at once, so that a sprite made in code is as ready as a loaded
    // one.
    Sprite::OnLoaded();
}

Rect Sprite::UvRect() const {
    if (!texture) return {};
    const Vector2 size = texture->Size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

Rect Sprite::LocalRect() const {
    const Vector2 size = rect.Size() / pixelsPerUnit;
    // With 200 by 100 pixels, 100 to a unit and the pivot at (0.5, 0.5), this runs from (-1, -0.5)
    // to (1, 0.5).
    return Rect::FromCorners(-size * pivot, size - size * pivot);
}

void Sprite::OnLoaded() {
    if (!texture) throw Core::ArgumentNullError("A sprite needs a texture");
    // Written as a negation so that NaN is refused too; LocalRect divides by this.
    if (!(pixelsPerUnit > 0)) throw Core::ArgumentRangeError("pixelsPerUnit must be above zero");
    // Needs the texture, hence the check above.
    if (rect == Rect()) rect = Rect::FromCorners({}, texture->Size());
}

void Sprite::Describe(Core::TypeBuilder<Sprite>& type) {
    type.Name("Engine.Sprite").Base<Asset>();
    type.Field("texture", &Sprite::texture).Field("rect", &Sprite::rect).Field("pivot", &Sprite::pivot);
    type.Field("border", &Sprite::border).Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}
REGISTER_TYPE(Sprite);

}  // namespace Engine
