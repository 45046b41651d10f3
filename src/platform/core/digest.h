#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace Core {

enum class DigestKind { Md5, Sha1, Sha256, Sha384, Sha512 };

Bytes Digest(DigestKind kind, ByteView data);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(ByteView data);

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView data);

/// Skips blanks, tabs and line breaks. Throws FormatError for any other stray character, or for wrong padding.
Bytes FromBase64(std::string_view text);

/// Unpredictable bytes from the system's generator.
void FillWithRandomBytes(std::span<std::uint8_t> bytes);

}  // namespace Core
