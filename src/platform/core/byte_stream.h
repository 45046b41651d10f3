#pragma once

#include <cstddef>
#include <span>

#include "platform/core/bytes.h"

namespace Core {

/// Reads and writes, in sequence, bytes that someone else owns and that must outlive it. It cannot grow.
class ByteStream {
public:
    explicit ByteStream(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Length() const { return bytes_.size(); }

    /// The next `count` bytes, or as many as are left.
    Bytes Read(std::size_t count);

    /// Throws NotSupportedError, having written nothing, if `data` would pass the end.
    void Write(ByteView data);

private:
    std::span<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace Core
