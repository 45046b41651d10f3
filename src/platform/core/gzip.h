#pragma once

#include "platform/core/bytes.h"

/// The gzip format of RFC 1952.
namespace Core::Gzip {

/// One member, at the default level.
Bytes Compress(ByteView data);

/// The content of all members, one after another. Throws FormatError unless `data` is whole, undamaged gzip data.
Bytes Decompress(ByteView data);

}  // namespace Core::Gzip
