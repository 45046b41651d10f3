#pragma once

#include "platform/core/bytes.h"

namespace Engine {

/// Holds a PNG or JPEG file to what its own bytes can back, before the decoder takes memory by what the file declares.
/// The decoder believes the length that a PNG chunk claims and the size that a header declares: a few bytes could
/// have it reserve gigabytes, or fill a picture of 16384x16384 with made-up pixels. So a PNG passes only if each chunk
/// fits in what remains of the file and its rows inflate to the bytes that its size takes (a surplus of up to as much
/// again is tolerated, which some encoders leave), and a JPEG only if its scans hold at least one bit for each 8x8
/// block. Throws FormatError otherwise, and passes other bytes untouched.
void CheckPictureClaims(Core::ByteView file);

}  // namespace Engine
