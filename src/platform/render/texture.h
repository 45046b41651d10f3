#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/maths/shapes.h"

namespace Engine {

enum class TextureFilter { Nearest, Smooth };
enum class TextureWrap { Clamp, Repeat };
void Describe(Core::TypeBuilder<TextureFilter>& type);
void Describe(Core::TypeBuilder<TextureWrap>& type);

/// A picture of 32-bit pixels, row after row from the bottom left. It lives in memory and needs no graphics device;
/// the renderer uploads it when it first draws it, and again after each Apply. PNG and JPEG files load as one.
class Texture : public Asset {
public:
    static constexpr int kMaxSize = 16384;

    /// Throws ArgumentRangeError for a side below 1 or above kMaxSize.
    Texture(int width, int height, ByteColor fill = {});

    /// From the bytes of a PNG or JPEG file. Throws FormatError for anything else, and for a file that is damaged or
    /// whose bytes cannot back what it declares (see CheckPictureClaims).
    static std::shared_ptr<Texture> Decode(Core::ByteView file);

    /// Decode, with the settings of a picture among the assets.
    static std::shared_ptr<Texture> Import(Core::ByteView file);

    Core::Bytes EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Both throw IndexError outside the picture.
    ByteColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, ByteColor color);

    /// Pixel (x, y) is at x + y * Width(). Throws InvalidOperationError for a RenderTarget.
    std::span<const ByteColor> Pixels() const;
    std::span<ByteColor> Pixels();

    /// Copies a block of `source` to (0, 0), as far as it lies inside both.
    void CopyFrom(const Texture& source, int x, int y, int width, int height);

    /// Publishes the pixels as they are now, and with them changes to `filter`, `wrap` and `mipmaps`.
    void Apply() { ++revision_; }

    /// How often it has been applied.
    int Revision() const { return revision_; }

    /// False for a picture that exists only on the graphics device.
    bool IsReadable() const { return !pixels_.empty(); }

    static void Describe(Core::TypeBuilder<Texture>& type);

    TextureFilter filter = TextureFilter::Smooth;
    TextureWrap wrap = TextureWrap::Clamp;  ///< Drawing with coordinates beyond 0 to 1 repeats it in any case.
    bool mipmaps = false;                   ///< Keeps it calm when drawn small. On for pictures among the assets.

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

    /// For one without pixels.
    void Resize(int width, int height);

private:
    std::size_t IndexOf(int x, int y) const;

    int width_;
    int height_;
    int revision_ = 0;
    std::vector<ByteColor> pixels_;
};

/// A texture that a camera draws into. Its pixels are on the graphics device: Graphics::Read fetches them.
/// Its file gives its `width` and `height`.
class RenderTarget : public Texture {
public:
    RenderTarget() : RenderTarget(1, 1) {}
    RenderTarget(int width, int height) : Texture(width, height, WithoutPixels{}) {}

    static void Describe(Core::TypeBuilder<RenderTarget>& type);
};

}  // namespace Engine
