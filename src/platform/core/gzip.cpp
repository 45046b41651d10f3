#include "platform/core/gzip.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/core/error.h"

namespace Core::Gzip {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // The 16 selects the gzip wrapper.
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 4096;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs the codec once: at most one chunk is taken from `input` and at most one added to `output`.
int Step(int (*codec)(z_stream*, int), z_stream& stream, int flush, ByteView& input, Bytes& output) {
    std::array<std::uint8_t, kChunkSize> chunk;
    const std::size_t offered = std::min(input.size(), kChunkSize);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(offered);
    stream.next_out = chunk.data();
    stream.avail_out = kChunkSize;
    const int status = codec(&stream, flush);
    input = input.subspan(offered - stream.avail_in);
    output.insert(output.end(), chunk.data(), stream.next_out);
    return status;
}

}  // namespace

Bytes Compress(ByteView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    const StreamEnd end(&stream, deflateEnd);
    Bytes packed;
    while (Step(deflate, stream, data.empty() ? Z_FINISH : Z_NO_FLUSH, data, packed) != Z_STREAM_END) {
    }
    return packed;
}

Bytes Decompress(ByteView data) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    Bytes content;
    while (true) {
        const int status = Step(inflate, stream, Z_NO_FLUSH, data, content);
        if (status == Z_STREAM_END) {
            if (data.empty()) return content;
            inflateReset(&stream);
        } else if (status != Z_OK) {
            throw FormatError(std::string("Not valid gzip data: ") + (stream.msg ? stream.msg : "it ends too early"));
        }
    }
}

}  // namespace Core::Gzip
