#pragma once

#include "foundation/util/texture_util.h"

/// The operations of Util::TextureUtil, except that here a blend applies its result.
namespace Tarn::Render::TextureUtil {

using Engine::Texture;
using Util::TextureUtil::ClearWithColor;
using Util::TextureUtil::ClipBlank;

inline Texture& DrawTextureTrans(int x, int y, int width, int height, Texture& orgin, const Texture& draw) {
    Util::TextureUtil::DrawTextureTrans(x, y, width, height, orgin, draw).Apply();
    return orgin;
}

}  // namespace Tarn::Render::TextureUtil
