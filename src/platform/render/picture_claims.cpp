#include "platform/render/picture_claims.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

#include "platform/core/error.h"
#include "platform/render/texture.h"

namespace Engine {
namespace {

[[noreturn]] void Damaged(std::string_view why) {
    throw Core::FormatError(fmt::format("The picture is damaged: {}", why));
}

std::uint32_t BigEndianAt(Core::ByteView bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

std::uint64_t CeilDivide(std::uint64_t value, std::uint64_t divisor) {
    return (value + divisor - 1) / divisor;
}

// PNG

constexpr std::size_t kPngSignature = 8;
constexpr std::size_t kChunkHeader = 8;  ///< Length and type.
constexpr std::size_t kChunkChecksum = 4;
constexpr std::size_t kPngHeader = 13;
constexpr std::uint64_t kMostSurplus = 2;  ///< Times what the rows take.

/// What IHDR declares, as far as the size of the inflated rows goes.
struct PngHeader {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    bool interlaced = false;

    std::string Size() const { return fmt::format("{}x{}", width, height); }
};

PngHeader ReadPngHeader(Core::ByteView data) {
    if (data.size() != kPngHeader) Damaged("its header has the wrong length");
    // Indexed by the colour type: grey, -, red green blue, palette, grey alpha, -, red green blue alpha.
    constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
    const std::uint8_t depth = data[8];
    const std::uint8_t colorType = data[9];
    if (colorType >= kChannels.size() || kChannels[colorType] == 0) Damaged("its colour type is unknown");
    const PngHeader header{.width = BigEndianAt(data, 0, 4),
                           .height = BigEndianAt(data, 4, 4),
                           .bitsPerPixel = std::uint64_t{depth} * kChannels[colorType],
                           .interlaced = data[12] == 1};
    if (header.width == 0 || header.height == 0) Damaged("it declares no pixels");
    if (std::max(header.width, header.height) > Texture::kMaxSize) {
        throw Core::FormatError(fmt::format("The picture is too large: {}", header.Size()));
    }
    return header;
}

/// Each row is a filter byte and its pixels, padded to a whole byte.
std::uint64_t RowsSize(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
    return height * (1 + CeilDivide(width * bitsPerPixel, 8));
}

/// An interlaced picture is stored as seven smaller ones, each with rows of its own.
std::uint64_t InflatedSize(const PngHeader& header) {
    if (!header.interlaced) return RowsSize(header.width, header.height, header.bitsPerPixel);
    struct Pass {
        std::uint64_t left, top, across, down;
    };
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t size = 0;
    for (const Pass pass : kPasses) {
        const std::uint64_t width = (header.width + pass.across - 1 - pass.left) / pass.across;
        const std::uint64_t height = (header.height + pass.down - 1 - pass.top) / pass.down;
        if (width > 0 && height > 0) size += RowsSize(width, height, header.bitsPerPixel);
    }
    return size;
}

/// Inflates the rows chunk by chunk into a small buffer, only to count them, and stops at the first byte too many.
/// It inflates without the stream's wrapper, whose checksum the decoder ignores too.
class RowCounter {
public:
    RowCounter(std::uint64_t most, bool wrapped) : most_(most), wrapperLeft_(wrapped ? 2 : 0) {
        if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    }
    RowCounter(const RowCounter&) = delete;
    RowCounter& operator=(const RowCounter&) = delete;
    ~RowCounter() { inflateEnd(&stream_); }

    void Feed(Core::ByteView data) {
        for (; wrapperLeft_ > 0 && !data.empty(); data = data.subspan(1)) wrapper_[2 - wrapperLeft_--] = data[0];
        if (wrapperLeft_ == 0 && !checkedWrapper_) CheckWrapper();
        while (!ended_ && !data.empty()) {
            std::array<std::uint8_t, 16384> rows;
            stream_.next_in = data.data();
            stream_.avail_in = static_cast<uInt>(data.size());  // A chunk is shorter than 2 GiB.
            stream_.next_out = rows.data();
            stream_.avail_out = rows.size();
            const int status = inflate(&stream_, Z_NO_FLUSH);
            if (status == Z_MEM_ERROR) throw std::bad_alloc();
            if (status != Z_OK && status != Z_STREAM_END) Damaged("its compressed rows are corrupt");
            data = data.last(stream_.avail_in);
            count_ += rows.size() - stream_.avail_out;
            ended_ = status == Z_STREAM_END;
            if (count_ > most_) Damaged("its rows inflate to more than its size holds");
        }
    }

    /// Whether the stream is complete.
    bool Ended() const { return ended_; }

    std::uint64_t Count() const { return count_; }

private:
    void CheckWrapper() {
        checkedWrapper_ = true;
        constexpr int kDeflate = 8;
        constexpr int kPresetDictionary = 0x20;
        const bool sound = (wrapper_[0] * 256 + wrapper_[1]) % 31 == 0 && (wrapper_[0] & 0x0F) == kDeflate &&
                           (wrapper_[1] & kPresetDictionary) == 0;
        if (!sound) Damaged("its compressed rows are corrupt");
    }

    z_stream stream_{};
    std::uint64_t most_;
    std::array<std::uint8_t, 2> wrapper_{};
    int wrapperLeft_;
    bool checkedWrapper_ = false;
    bool ended_ = false;
    std::uint64_t count_ = 0;
};

void CheckPngClaims(Core::ByteView file) {
    std::optional<PngHeader> header;
    std::uint64_t need = 0;
    bool wrapped = true;  // Pictures with a chunk CgBI hold their rows without the wrapper.
    std::unique_ptr<RowCounter> rows;
    for (std::size_t at = kPngSignature;;) {
        if (at > file.size() || file.size() - at < kChunkHeader) Damaged("it ends before its last chunk");
        const std::size_t length = BigEndianAt(file, at, 4);
        const std::string_view type = Core::AsText(file.subspan(at + 4, 4));
        if (length > file.size() - at - kChunkHeader) Damaged("a chunk runs past the end of the file");
        const Core::ByteView data = file.subspan(at + kChunkHeader, length);
        at += kChunkHeader + length + kChunkChecksum;

        if (type == "IEND") break;
        if (type == "CgBI") wrapped = false;
        if (type == "IHDR" && !header) {
            header = ReadPngHeader(data);
            need = InflatedSize(*header);
            // The decoder counts these bytes in an int.
            if (need > INT_MAX) throw Core::FormatError(fmt::format("The picture is too large: {}", header->Size()));
        }
        if (type != "IDAT") continue;
        if (!header) Damaged("its rows come before its header");
        if (!rows) rows = std::make_unique<RowCounter>(need * kMostSurplus, wrapped);
        rows->Feed(data);
    }
    if (header && (!rows || !rows->Ended() || rows->Count() < need)) {
        Damaged(fmt::format("its rows stop short of its {} pixels", header->Size()));
    }
}

// JPEG

constexpr std::size_t kJpegSignature = 2;
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint64_t kBlockSide = 8;

/// Markers without a length after them: TEM and the restarts.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

/// The frame headers that the decoder reads: baseline, extended and progressive.
bool StartsFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xC2;
}

struct JpegFrame {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t blocks = 0;  ///< Of all components.
};

/// Leaves `blocks` at 0 for a header that the decoder refuses by itself.
JpegFrame ReadFrame(Core::ByteView header) {
    constexpr std::size_t kComponents = 5;
    constexpr std::size_t kComponentSize = 3;
    if (header.size() <= kComponents) return {};
    JpegFrame frame{.width = BigEndianAt(header, 3, 2), .height = BigEndianAt(header, 1, 2)};
    const Core::ByteView components = header.subspan(kComponents + 1);
    const std::size_t count = std::min<std::size_t>(header[kComponents], components.size() / kComponentSize);
    std::uint64_t widest = 1;
    std::uint64_t tallest = 1;
    for (std::size_t i = 0; i < count; ++i) {
        widest = std::max<std::uint64_t>(widest, components[i * kComponentSize + 1] >> 4);
        tallest = std::max<std::uint64_t>(tallest, components[i * kComponentSize + 1] & 0x0F);
    }
    // A component sampled less often than the most often sampled one covers the picture with fewer blocks.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t across = components[i * kComponentSize + 1] >> 4;
        const std::uint64_t down = components[i * kComponentSize + 1] & 0x0F;
        const std::uint64_t width = CeilDivide(frame.width * across, widest);
        const std::uint64_t height = CeilDivide(frame.height * down, tallest);
        frame.blocks += CeilDivide(width, kBlockSide) * CeilDivide(height, kBlockSide);
    }
    return frame;
}

/// Where the coded data of a scan ends: at the first marker other than a restart. In the data, a 0xFF (after any
/// number of them, as the decoder reads it) is followed by 0.
std::size_t ScanEnd(Core::ByteView file, std::size_t at) {
    for (; at < file.size(); ++at) {
        if (file[at] != kMarker) continue;
        std::size_t next = at + 1;
        while (next < file.size() && file[next] == kMarker) ++next;
        if (next < file.size() && file[next] != 0 && !StandsAlone(file[next])) return at;
        at = next;
    }
    return file.size();
}

/// Each 8x8 block of each component takes at least one bit in the first scan that holds it, so scans with fewer bits
/// than there are blocks leave the decoder to make up the rest. Where the markers stop making sense, the decoder
/// refuses the file by itself.
void CheckJpegClaims(Core::ByteView file) {
    JpegFrame frame;
    std::uint64_t scanBits = 0;
    for (std::size_t at = kJpegSignature; at + 1 < file.size() && file[at] == kMarker;) {
        const std::uint8_t marker = file[at + 1];
        if (marker == kMarker || StandsAlone(marker)) {
            at += marker == kMarker ? 1 : 2;
            continue;
        }
        if (marker == kEndOfImage || at + 4 > file.size()) break;
        const std::size_t length = BigEndianAt(file, at + 2, 2);  // Counts itself.
        if (length < 2) break;
        const Core::ByteView segment = file.subspan(at + 4).first(std::min(file.size() - at - 4, length - 2));
        if (StartsFrame(marker) && frame.blocks == 0) frame = ReadFrame(segment);
        at += 2 + length;
        if (marker == kStartOfScan && at < file.size()) {
            const std::size_t end = ScanEnd(file, at);
            scanBits += 8 * (end - at);
            at = end;
        }
    }
    if (scanBits < frame.blocks) {
        Damaged(fmt::format("its scans are too short for its {}x{} pixels", frame.width, frame.height));
    }
}

}  // namespace

void CheckPictureClaims(Core::ByteView file) {
    const std::string_view start = Core::AsText(file);
    if (start.starts_with("\x89PNG")) CheckPngClaims(file);
    if (start.starts_with("\xFF\xD8")) CheckJpegClaims(file);
}

}  // namespace Engine
