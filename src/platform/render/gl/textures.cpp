#include <vector>

#include "platform/render/gl/textures_impl.h"

namespace Engine::Gl {
namespace {

void Upload(const Texture& texture) {
    std::vector<ByteColor> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (ByteColor& pixel : pixels) {
        pixel.r = pixel.r * pixel.a / 255;
        pixel.g = pixel.g * pixel.a / 255;
        pixel.b = pixel.b * pixel.a / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void SetFilter(const Texture& texture, bool mipmaps) {
    const bool smooth = texture.filter == TextureFilter::Smooth;
    const GLint within = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint between = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, within);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? between : within);
}

}  // namespace

void Textures::Bind(int unit, const Texture* texture, bool tiled) {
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
    const GLint wrap = tiled || texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

const Frame& Textures::FrameOf(const Texture& target) {
    std::optional<Frame>& frame = targets_.Of(target);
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
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine::Gl
