#pragma once

#include <memory>

#include "platform/render/texture.h"

/// Whole-picture operations. Those that change a texture return it, and pass on its error when it is not readable.
namespace Tarn::Util::TextureUtil {

using Engine::Texture;

/// Fills the texture and applies it.
Texture& ClearWithColor(Texture& texture, Engine::Color color);

/// Blends the bottom left `width` by `height` pixels of `draw` onto `orgin` at (x, y), all four channels by the alpha
/// of `draw`. The caller applies `orgin`. Throws Core::IndexError, with nothing drawn, unless the block lies in both.
Texture& DrawTextureTrans(int x, int y, int width, int height, Texture& orgin, const Texture& draw);

/// A new texture of the smallest block that holds every pixel with any alpha; a whole copy when there is none.
/// Null when the pixels cannot be read.
std::shared_ptr<Texture> ClipBlank(const Texture& orgin);

}  // namespace Tarn::Util::TextureUtil
