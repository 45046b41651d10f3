#include "foundation/util/texture_util.h"

#include <algorithm>

#include "platform/core/error.h"

namespace Tarn::Util::TextureUtil {
namespace {

using Engine::ByteColor;
using Engine::Color;

struct Block {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool LiesIn(const Texture& texture) const {
        return x >= 0 && y >= 0 && width <= texture.Width() - x && height <= texture.Height() - y;
    }
};

Block ContentOf(const Texture& texture) {
    int left = texture.Width();
    int bottom = texture.Height();
    int right = 0;
    int top = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            if (texture.Pixel(x, y).a == 0) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            top = y + 1;
        }
    }
    if (top == 0) return {0, 0, texture.Width(), texture.Height()};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

Texture& ClearWithColor(Texture& texture, Color color) {
    const std::span<ByteColor> pixels = texture.Pixels();
    std::fill(pixels.begin(), pixels.end(), ByteColor::From(color));
    texture.Apply();
    return texture;
}

Texture& DrawTextureTrans(int x, int y, int width, int height, Texture& orgin, const Texture& draw) {
    if (width <= 0 || height <= 0) return orgin;
    if (!Block{x, y, width, height}.LiesIn(orgin) || !Block{0, 0, width, height}.LiesIn(draw)) {
        throw Core::IndexError("The block to blend does not lie inside both textures.");
    }
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const Color below = orgin.Pixel(x + i, y + j).ToColor();
            const Color above = draw.Pixel(i, j).ToColor();
            orgin.SetPixel(x + i, y + j, ByteColor::From(Engine::Lerp(below, above, above.a)));
        }
    }
    return orgin;
}

std::shared_ptr<Texture> ClipBlank(const Texture& orgin) {
    if (!orgin.IsReadable()) return nullptr;
    const Block content = ContentOf(orgin);
    auto clipped = std::make_shared<Texture>(content.width, content.height);
    clipped->CopyFrom(orgin, content.x, content.y, content.width, content.height);
    clipped->Apply();
    return clipped;
}

}  // namespace Tarn::Util::TextureUtil
