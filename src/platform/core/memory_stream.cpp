/*
 * Reads and writes at a moving position in a buffer of fixed length; reads stop short at its end.
 */
#include "platform/core/memory_stream.h"

#include <algorithm>
#include <cstring>

#include "platform/core/error.h"

namespace Core {

void MemoryStream::SetPosition(std::size_t position) {
    if (position > Length()) throw ArgumentRangeError("The position is past the end of the stream");
    position_ = position;
}

Bytes MemoryStream::Read(std::size_t count) {
    const ByteView taken = bytes_.subspan(position_, std::min(count, Length() - position_));
    position_ += taken.size();
    return {taken.begin(), taken.end()};
}

void MemoryStream::Write(ByteView data) {
    if (data.size() > Length() - position_) throw NotSupportedError("The stream cannot grow");
    // The data may overlap the buffer, hence memmove; with no data, position_ may equal Length(),
    // where indexing is invalid.
    if (!data.empty()) std::memmove(&bytes_[position_], data.data(), data.size());
    position_ += data.size();
}

}  // namespace Core
