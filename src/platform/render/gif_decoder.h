#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace Engine {

/// The frames of an animated GIF, one after another, each composed into a whole picture.
class GifDecoder {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxFrames = 4096;
    static constexpr std::int64_t kMaxPixels = 1 << 26;  ///< Of all frames together.

    struct Frame {
        std::shared_ptr<Texture> texture;
        float delay = 0;  ///< The seconds for which the file wants it shown.
    };

    /// False, with no frames left, for a file that is damaged, has no picture or exceeds the limits above.
    /// With `cacheTextures` each frame gets a texture of its own; without, one texture is redrawn for each.
    bool Load(Core::ByteView file, bool cacheTextures);

    int FrameCount() const { return static_cast<int>(patches_.size()); }

    /// After the last frame comes the first. Throws InvalidOperationError when nothing is loaded.
    Frame Next();

    /// Makes the first frame the next.
    void Restart() { next_ = 0; }

private:
    class Parser;

    /// What becomes of a frame's rectangle before the next frame is drawn.
    enum class Disposal { Keep, Clear, Undo };

    /// What one frame paints over those before it. Its rows run from the top down, as in the file.
    struct Patch {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> indices;
        std::vector<ByteColor> palette;  ///< Has a colour for every index. Clear ones paint nothing.
        Disposal disposal = Disposal::Keep;
        float delay = 0;
    };

    /// Turns the picture of the frame before `index` into that of frame `index`.
    void Compose(std::size_t index);
    void Dispose(const Patch& patch);

    /// Calls `visit(pixel, colour of the patch)` wherever the patch lies on the picture.
    template <class F>
    void ForEachPixel(const Patch& patch, F visit);

    std::vector<Patch> patches_;
    std::vector<std::shared_ptr<Texture>> cache_;
    std::shared_ptr<Texture> picture_;
    std::vector<ByteColor> undo_;
    std::size_t next_ = 0;
};

}  // namespace Engine
