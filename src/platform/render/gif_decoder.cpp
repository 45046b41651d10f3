/*
 * Turns a GIF into patches of palette indices once, when it is loaded, and then builds whole
 * pictures from them. Load runs a Parser over the bytes and, if asked to cache, composes and
 * copies every frame at once; otherwise Next composes a frame when it is wanted. Each picture is
 * built on the one before it in picture_, so Compose must be given the indices in sequence,
 * starting from 0, which wipes the canvas.
 */
#include "platform/render/gif_decoder.h"

#include <algorithm>
#include <span>

#include <gif_lib.h>

namespace Engine {
namespace {

// A pixel index is one byte, so a palette of this size needs no range check when pixels are looked
// up, even if the file's own table is shorter.
constexpr std::size_t kPaletteSize = 256;
// GIF delays count hundredths of a second: a delay of 10 becomes 0.1 seconds.
constexpr float kSecondsPerTick = 0.01F;
constexpr GraphicsControlBlock kNoControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

/// A run through the rows of a picture.
struct Pass {
    int firstRow;
    int step;
};
constexpr Pass kPlainPasses[] = {{0, 1}};
// The four runs together visit each row once. With 10 rows they give 0, 8, then 4, then 2, 6, then
// 1, 3, 5, 7, 9.
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

void Require(bool sound) {
    if (!sound) throw Core::FormatError("The GIF is damaged or too large");
}

bool IsAllowedSize(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= GifDecoder::kMaxSide;
}

// The transparent index, and those beyond the file's table, keep the default colour, which Compose
// skips when it paints. Throws when neither the picture nor the file has a colour table.
std::vector<ByteColor> PaletteOf(const ColorMapObject* colors, int transparentIndex) {
    Require(colors != nullptr);
    std::vector<ByteColor> palette(kPaletteSize);
    for (int index = 0; index < colors->ColorCount; ++index) {
        const GifColorType color = colors->Colors[index];
        if (index != transparentIndex) palette.at(index) = {color.Red, color.Green, color.Blue, 255};
    }
    return palette;
}

}  // namespace

/// Reads record by record, so that each size is checked before memory is spent on it. Throws FormatError.
class GifDecoder::Parser {
public:
    // DGifOpen already reads the header through Feed, so unread_ has to be declared, and thus
    // initialised, before file_. If the check then throws, file_ still closes the GIF.
    explicit Parser(Core::ByteView bytes) : unread_(bytes), file_(DGifOpen(this, Feed, nullptr)) {
        Require(file_ && IsAllowedSize(Width(), Height()));
    }

    int Width() const { return file_->SWidth; }
    int Height() const { return file_->SHeight; }

    std::vector<Patch> ReadPatches() {
        std::vector<Patch> patches;
        for (GifRecordType record{}; record != TERMINATE_RECORD_TYPE;) {
            Require(DGifGetRecordType(file_.get(), &record) == GIF_OK);
            if (record == EXTENSION_RECORD_TYPE) ReadExtension();
            if (record == IMAGE_DESC_RECORD_TYPE) patches.push_back(ReadPatch());
            Require(patches.size() <= kMaxFrames);
        }
        Require(!patches.empty());
        return patches;
    }

private:
    struct Closer {
        void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
    };

    // Hands giflib the next bytes. At the end of the data it returns fewer than wanted, which
    // giflib reports as an error, so a file that is cut short ends in Require.
    static int Feed(GifFileType* file, GifByteType* buffer, int wanted) {
        Core::ByteView& unread = static_cast<Parser*>(file->UserData)->unread_;
        const std::size_t count = std::min<std::size_t>(wanted, unread.size());
        std::copy_n(unread.begin(), count, buffer);
        unread = unread.subspan(count);
        return static_cast<int>(count);
    }

    void ReadExtension() {
        int code = 0;
        GifByteType* block = nullptr;  // Its first byte is its length.
        Require(DGifGetExtension(file_.get(), &code, &block) == GIF_OK);
        if (block && code == GRAPHICS_EXT_FUNC_CODE)
            Require(DGifExtensionToGCB(block[0], block + 1, &control_) == GIF_OK);
        while (block) Require(DGifGetExtensionNext(file_.get(), &block) == GIF_OK);
    }

    Patch ReadPatch() {
        Require(DGifGetImageDesc(file_.get()) == GIF_OK);
        const GifImageDesc& image = file_->Image;
        Require(IsAllowedSize(image.Width, image.Height));
        // A small patch still costs a whole picture once it is composed, so the larger area
        // counts. A 10 by 10 patch on a 1000 by 1000 screen counts as 1,000,000, and 67 of those
        // fit the limit of 67,108,864. The sides were checked before, so the products fit an int.
        pixels_ += std::max(image.Width * image.Height, Width() * Height());
        Require(pixels_ <= kMaxPixels);

        const GraphicsControlBlock control = std::exchange(control_, kNoControl);
        return {.left = image.Left,
                .top = image.Top,
                .width = image.Width,
                .height = image.Height,
                .indices = ReadIndices(image),
                .palette = PaletteOf(image.ColorMap ? image.ColorMap : file_->SColorMap, control.TransparentColor),
                .disposal = DisposalOf(control),
                .delay = static_cast<float>(control.DelayTime) * kSecondsPerTick};
    }

    // Stores the rows in the order they are shown, whether or not the file interlaces them. Each
    // row is read exactly once, because giflib moves on to the next record only after the
    // picture's last pixel.
    std::vector<std::uint8_t> ReadIndices(const GifImageDesc& image) {
        const auto width = static_cast<std::size_t>(image.Width);
        std::vector<std::uint8_t> indices(width * image.Height);
        for (const Pass pass : image.Interlace ? std::span<const Pass>(kInterlacedPasses) : kPlainPasses) {
            for (int row = pass.firstRow; row < image.Height; row += pass.step) {
                Require(DGifGetLine(file_.get(), &indices[row * width], image.Width) == GIF_OK);
            }
        }
        return indices;
    }

    // Whatever does not ask for clearing or undoing, including an unspecified mode, leaves the
    // frame in place.
    static Disposal DisposalOf(const GraphicsControlBlock& control) {
        if (control.DisposalMode == DISPOSE_BACKGROUND) return Disposal::Clear;
        return control.DisposalMode == DISPOSE_PREVIOUS ? Disposal::Undo : Disposal::Keep;
    }

    Core::ByteView unread_;
    std::unique_ptr<GifFileType, Closer> file_;
    GraphicsControlBlock control_ = kNoControl;  ///< Applies to the next picture only.
    std::int64_t pixels_ = 0;
};

// Resets everything first, next_ included, so a failed load leaves an empty decoder. The patches
// own their data, so the file's bytes are not needed afterwards.
bool GifDecoder::Load(Core::ByteView file, bool cacheTextures) {
    *this = {};
    try {
        Parser parser(file);
        patches_ = parser.ReadPatches();
        picture_ = std::make_shared<Texture>(parser.Width(), parser.Height());
    } catch (const Core::FormatError&) {
        return false;
    }
    for (std::size_t index = 0; cacheTextures && index < patches_.size(); ++index) {
        Compose(index);
        cache_.push_back(std::make_shared<Texture>(*picture_));
    }
    return true;
}

GifDecoder::Frame GifDecoder::Next() {
    if (patches_.empty()) throw Core::InvalidOperationError("No GIF has been loaded");
    // Takes the current index and moves on, wrapping at the end: three frames give 0, 1, 2, 0.
    // Without a cache, the texture of an earlier Frame changes with this call.
    const std::size_t index = std::exchange(next_, (next_ + 1) % patches_.size());
    if (cache_.empty()) Compose(index);
    return {cache_.empty() ? picture_ : cache_[index], patches_[index].delay};
}

template <class F>
void GifDecoder::ForEachPixel(const Patch& patch, F visit) {
    const std::span<ByteColor> pixels = picture_->Pixels();
    // Cuts off what reaches past the right and bottom edges. At left 90, a patch 20 wide covers 10
    // columns of a picture 100 wide; at left 120 the count is negative and nothing is visited.
    const int columns = std::min(patch.width, picture_->Width() - patch.left);
    const int rows = std::min(patch.height, picture_->Height() - patch.top);
    for (int row = 0; row < rows; ++row) {
        // Texture rows run from the bottom up, so the patch is flipped here. In a picture 4 wide
        // and 3 high, a patch at left 1, top 0 starts its first row at 1 + 2 * 4 = 9 and its
        // second at 5.
        const int start = patch.left + (picture_->Height() - 1 - patch.top - row) * picture_->Width();
        for (int column = 0; column < columns; ++column) {
            visit(pixels[start + column], patch.palette[patch.indices[column + row * patch.width]]);
        }
    }
}

void GifDecoder::Compose(std::size_t index) {
    const std::span<ByteColor> pixels = picture_->Pixels();
    if (index == 0) {
        std::ranges::fill(pixels, ByteColor());
    } else {
        Dispose(patches_[index - 1]);
    }
    const Patch& patch = patches_[index];
    // Saved after the previous frame's disposal and before this one paints, so that Dispose can
    // bring back exactly what this frame covered.
    if (patch.disposal == Disposal::Undo) undo_.assign(pixels.begin(), pixels.end());
    ForEachPixel(patch, [](ByteColor& pixel, ByteColor color) {
        if (color.a != 0) pixel = color;
    });
    picture_->Apply();
}

// Clear wipes the whole rectangle, also where the patch painted nothing. Undo relies on undo_
// still holding what Compose saved for this same patch.
void GifDecoder::Dispose(const Patch& patch) {
    if (patch.disposal == Disposal::Clear)
        ForEachPixel(patch, [](ByteColor& pixel, ByteColor /*color*/) { pixel = {}; });
    if (patch.disposal == Disposal::Undo) std::ranges::copy(undo_, picture_->Pixels().begin());
}

}  // namespace Engine
