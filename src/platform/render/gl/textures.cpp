/*
 * Puts textures on the device and binds them for drawing. A readable texture is uploaded with
 * premultiplied colours, and again when its revision changes, while any other is a render target
 * whose frame supplies the picture. `FrameOf` creates that frame on first use, and `Bind` only
 * looks it up. Mipmaps are worked out on the processor, each level from the one before.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gl/textures_impl.h"

namespace Engine::Gl {
namespace {

/// Where a row or column of a level samples the one above it: `weight` of the way from `low` to `high`.
struct Tap {
    int low;
    int high;
    float weight;
};

// Maps the centre of each new pixel back onto the old ones. From 5 to 2, pixel 0 falls at 0.5 *
// 2.5 - 0.5 = 0.75, so it blends 0 and 1 with weight 0.75, and pixel 1 falls at 3.25, between 3
// and 4. A side of 1 stays 1, where the clamp keeps `high` inside.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float at = (static_cast<float>(i) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F;
        const int low = static_cast<int>(std::floor(at));
        taps[static_cast<std::size_t>(i)] = {std::clamp(low, 0, from - 1), std::clamp(low + 1, 0, from - 1),
                                             at - static_cast<float>(low)};
    }
    return taps;
}

/// The next smaller level, filtered as a device blit with linear filtering would. Working it out here spares the
/// driver a pipeline of its own for each kind of picture, which a software rasteriser compiles on first use.
std::vector<ByteColor> HalfLevel(std::span<const ByteColor> level, int width, int height) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    const std::vector<Tap> columns = Taps(width, halfWidth);
    const std::vector<Tap> rows = Taps(height, halfHeight);
    std::vector<ByteColor> half(static_cast<std::size_t>(halfWidth) * static_cast<std::size_t>(halfHeight));
    auto out = half.begin();
    for (const Tap& row : rows) {
        const ByteColor* low = &level[static_cast<std::size_t>(row.low) * static_cast<std::size_t>(width)];
        const ByteColor* high = &level[static_cast<std::size_t>(row.high) * static_cast<std::size_t>(width)];
        for (const Tap& column : columns) {
            const auto mix = [&](std::uint8_t ByteColor::*channel) {
                const auto across = [&](const ByteColor* line) {
                    return std::lerp(static_cast<float>(line[column.low].*channel),
                                     static_cast<float>(line[column.high].*channel), column.weight);
                };
                // Blends along both lines and then between them. Both weights lie between 0 and 1,
                // so the rounded result fits a byte.
                return static_cast<std::uint8_t>(std::lround(std::lerp(across(low), across(high), row.weight)));
            };
            *out++ = {mix(&ByteColor::r), mix(&ByteColor::g), mix(&ByteColor::b), mix(&ByteColor::a)};
        }
    }
    return half;
}

// Fills the texture that is bound, so the caller binds it first.
void Upload(const Texture& texture) {
    std::vector<ByteColor> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (ByteColor& pixel : pixels) {
        // Works on a copy, before any level is filtered, so that the colour of clear pixels cannot
        // leak into smaller levels. The division rounds down: 200 at alpha 128 becomes 100.
        pixel.r = pixel.r * pixel.a / 255;
        pixel.g = pixel.g * pixel.a / 255;
        pixel.b = pixel.b * pixel.a / 255;
    }
    int width = texture.Width();
    int height = texture.Height();
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // A full chain runs down to 1x1, as in 5x2, 2x1, 1x1. OpenGL treats a mipmapped texture
        // with missing levels as incomplete.
        if (!texture.mipmaps || (width == 1 && height == 1)) break;
        pixels = HalfLevel(pixels, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

// Without mipmaps the minifying filter must not ask for any, or the texture would be incomplete
// and sample as black.
void SetFilter(const Texture& texture, bool mipmaps) {
    const bool smooth = texture.filter == TextureFilter::Smooth;
    const GLint within = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint between = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, within);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? between : within);
}

}  // namespace

void Textures::Bind(int unit, const Texture* texture, bool tiled) {
    // White leaves the colours that it is multiplied with unchanged.
    if (!texture) texture = &white_;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture->IsReadable()) {
        Picture& picture = pictures_.Of(*texture);
        glBindTexture(GL_TEXTURE_2D, picture.name);
        if (picture.revision != texture->Revision()) {
            Upload(*texture);
            SetFilter(*texture, texture->mipmaps);
            picture.revision = texture->Revision();
        }
    } else {
        // A target that nothing has drawn into yet samples as black.
        const std::optional<Frame>& frame = targets_.Of(*texture);
        glBindTexture(GL_TEXTURE_2D, frame ? frame->ColorTexture() : 0);
        SetFilter(*texture, false);
    }
    // Set on every bind, since `tiled` comes from the slot and one texture may serve several
    // slots.
    const GLint wrap = tiled || texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

const Frame& Textures::FrameOf(const Texture& target) {
    std::optional<Frame>& frame = targets_.Of(target);
    // Making a frame also binds it as the destination of drawing, but finding an existing one does
    // not.
    if (!frame) frame.emplace(target.Width(), target.Height(), 1);
    return *frame;
}

void Textures::BeginFrame() {
    pictures_.BeginFrame();
    targets_.BeginFrame();
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Source colours already contain their alpha, hence the factor of one. Half-covering red (0.5,
    // 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine::Gl
