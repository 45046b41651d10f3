/*
 * Copies bytes out of and into a borrowed span at one shared position, which never passes the end.
 */
#include "platform/core/byte_stream.h"

#include <algorithm>
#include <cstring>

#include "platform/core/error.h"

namespace Core {

Bytes ByteStream::Read(std::size_t count) {
    const ByteView taken = bytes_.subspan(position_, std::min(count, Length() - position_));
    position_ += taken.size();
    return {taken.begin(), taken.end()};
}

void ByteStream::Write(ByteView data) {
    if (data.size() > Length() - position_) throw NotSupportedError("The stream cannot grow");
    // An empty write at the very end must not index bytes_; memmove allows `data` to overlap the
    // stream.
    if (!data.empty()) std::memmove(&bytes_[position_], data.data(), data.size());
    position_ += data.size();
}

}  // namespace Core
