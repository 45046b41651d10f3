/*
 * Converts pictures between PNG or JPEG files and rows of pixels in memory, and gives checked
 * access to those pixels. Decode refuses a file step by step, by signature, declared size and
 * claims, before it pays for the decoding. Files start with the top row and textures with the
 * bottom one, so both decoding and encoding pass through CopyUpsideDown. A texture without pixels
 * counts as unreadable, and Pixels, through which the pixel methods go, throws for it.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/assets/importer.h"
#include "platform/render/picture_claims.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;
// Rows are copied as raw bytes between the picture library's buffers and ByteColor arrays, so the
// two layouts must have the same size.
static_assert(sizeof(ByteColor) == kChannels);

int CheckedSide(int side) {
    if (side >= 1 && side <= Texture::kMaxSize) return side;
    throw Core::ArgumentRangeError(fmt::format("A texture's side must be 1 to {}, not {}", Texture::kMaxSize, side));
}

/// The decoder knows many more formats, some of which have no signature and would match almost anything.
bool IsPngOrJpeg(Core::ByteView file) {
    const std::string_view start = Core::AsText(file);
    return start.starts_with("\x89PNG") || start.starts_with("\xFF\xD8");
}

/// Files hold their rows from the top down.
void CopyUpsideDown(const void* from, void* to, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 is taken from row 2, row 1 from itself and row 2 from row 0.
        // The same swap serves both directions. The buffers must not overlap.
        std::memcpy(static_cast<char*>(to) + y * row, static_cast<const char*>(from) + (height - 1 - y) * row, row);
    }
}

std::shared_ptr<Asset> ImportTexture(Core::ByteView file) {
    return Texture::Import(file);
}

const Importer kPictures({".png", ".jpg", ".jpeg"}, Core::TypeOf<Texture>(), ImportTexture);

}  // namespace

void Describe(Core::TypeBuilder<TextureFilter>& type) {
    type.Name("Engine.TextureFilter");
    type.Enumerators({{"Nearest", TextureFilter::Nearest}, {"Smooth", TextureFilter::Smooth}});
}

void Describe(Core::TypeBuilder<TextureWrap>& type) {
    type.Name("Engine.TextureWrap").Enumerators({{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}});
}

Texture::Texture(int width, int height, WithoutPixels) : width_(CheckedSide(width)), height_(CheckedSide(height)) {}

// Delegating first means that both sides are checked before any memory is taken. With sides of at
// least 1 there is always a pixel, which is what makes IsReadable true.
Texture::Texture(int width, int height, ByteColor fill) : Texture(width, height, WithoutPixels{}) {
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

std::shared_ptr<Texture> Texture::Decode(Core::ByteView file) {
    // The decoder takes the length as an int, so a longer file must be refused before the cast
    // below.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX) throw Core::FormatError("The bytes are not a PNG or JPEG picture");
    const int size = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // This reads only the header, so a huge picture is refused before memory is taken for it. A
    // header that cannot be read passes here and fails in the decoding below.
    if (stbi_info_from_memory(file.data(), size, &width, &height, &channels) && std::max(width, height) > kMaxSize) {
        throw Core::FormatError(fmt::format("The picture is too large: {}x{}", width, height));
    }
    CheckPictureClaims(file);
    // Asks for four channels whatever the file has; `channels` only receives the file's own
    // number. The owner frees the rows even if creating the texture throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!rows) throw Core::FormatError("The picture is damaged");
    auto texture = std::make_shared<Texture>(width, height);
    CopyUpsideDown(rows.get(), texture->pixels_.data(), width, height);
    return texture;
}

std::shared_ptr<Texture> Texture::Import(Core::ByteView file) {
    std::shared_ptr<Texture> texture = Decode(file);
    texture->mipmaps = true;
    return texture;
}

Core::Bytes Texture::EncodePng() const {
    // Asking Pixels() for the size also makes a render target throw here, before anything is
    // encoded.
    std::vector<ByteColor> rows(Pixels().size());
    CopyUpsideDown(pixels_.data(), rows.data(), width_, height_);
    Core::Bytes file;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // output through `context`.
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<Core::Bytes*>(context);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &file, width_, height_, kChannels, rows.data(), width_ * kChannels)) {
        throw Core::IoError("The picture could not be encoded");
    }
    return file;
}

std::size_t Texture::IndexOf(int x, int y) const {
    return Core::CheckIndex(x, width_) + Core::CheckIndex(y, height_) * width_;
}

ByteColor Texture::Pixel(int x, int y) const {
    return Pixels()[IndexOf(x, y)];
}

void Texture::SetPixel(int x, int y, ByteColor color) {
    Pixels()[IndexOf(x, y)] = color;
}

std::span<const ByteColor> Texture::Pixels() const {
    if (!IsReadable()) throw Core::InvalidOperationError("The pixels of a render target are not in memory");
    return pixels_;
}

std::span<ByteColor> Texture::Pixels() {
    // The const overload does the check for readability, but its span is read-only, so this one is
    // made from the data itself.
    return {pixels_.data(), std::as_const(*this).Pixels().size()};
}

void Texture::CopyFrom(const Texture& source, int x, int y, int width, int height) {
    // Nothing would overlap. Leaving here also bounds `x` and `y` from below, so that the
    // negations and subtractions that follow cannot overflow.
    if (x <= -width_ || y <= -height_) return;
    const int right = std::min({width, width_, source.width_ - x});
    const int top = std::min({height, height_, source.height_ - y});
    for (int row = std::max(0, -y); row < top; ++row) {
        // A negative `x` skips the columns left of the source. With x = -2, width = 5, a source 10
        // wide and a target 8 wide, `right` is 5, and columns 2 to 4 receive source columns 0 to
        // 2.
        for (int column = std::max(0, -x); column < right; ++column) {
            SetPixel(column, row, source.Pixel(x + column, y + row));
        }
    }
}

// Leaves `pixels_` alone. On a texture that has pixels, IndexOf would no longer match them.
void Texture::Resize(int width, int height) {
    width_ = CheckedSide(width);
    height_ = CheckedSide(height);
}

void Texture::Describe(Core::TypeBuilder<Texture>& type) {
    type.Name("Engine.Texture").Base<Asset>();
    type.Field("filter", &Texture::filter).Field("wrap", &Texture::wrap).Field("mipmaps", &Texture::mipmaps);
}
REGISTER_TYPE(Texture);

void RenderTarget::Describe(Core::TypeBuilder<RenderTarget>& type) {
    type.Name("Engine.RenderTarget").Base<Texture>();
    // Each setter keeps the other side, so the two can be set in either order: from 1x1, a width
    // of 256 gives 256x1, and a height of 128 then gives 256x128.
    type.Property("width", &Texture::Width, [](RenderTarget& self, int width) { self.Resize(width, self.Height()); });
    type.Property("height", &Texture::Height,
                  [](RenderTarget& self, int height) { self.Resize(self.Width(), height); });
}
REGISTER_TYPE(RenderTarget);

}  // namespace Engine
