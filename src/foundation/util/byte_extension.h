#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/byte_stream.h"
#include "platform/core/bytes.h"
#include "platform/core/encoding.h"
#include "platform/core/nrbf.h"

namespace Tarn::Util::ByteExtension {

/// Two upper-case digits for each byte: "01AB".
std::string ToHex(std::uint8_t b);
std::string ToHex(Core::ByteView bytes);

/// With a blank after every byte, the last one too: "01 AB ".
std::string ToHexWithSpace(Core::ByteView bytes);

std::string ToBase64String(Core::ByteView bytes);

/// The little-endian value at `startIndex`. These and ToString throw Core::ArgumentError if the bytes are not all
/// there.
std::int32_t ToInt(Core::ByteView bytes, int startIndex = 0);
std::int64_t ToLong(Core::ByteView bytes, int startIndex = 0);
char16_t ToChar(Core::ByteView bytes, int startIndex = 0);
float ToFloat(Core::ByteView bytes, int startIndex = 0);
double ToDouble(Core::ByteView bytes, int startIndex = 0);
bool ToBoolean(Core::ByteView bytes, int startIndex = 0);

/// The bytes from `startIndex` on: "01-AB-FF".
std::string ToString(Core::ByteView bytes, int startIndex = 0);

/// The object that an MS-NRBF stream holds; T is its class or a shared_ptr to it. Only serialisable types are built.
/// Throws Core::SerializationError for a bad stream, and Core::InvalidCastError for a root of another type.
template <class T>
T ToType(Core::ByteView bytes) {
    static_assert(!std::is_pointer_v<T> && !Core::kIsInstanceOf<T, Core::Ref>, "The result must own the object");
    return Core::Nrbf::Deserialize(bytes).As<T>();
}

std::string Decode(Core::ByteView bytes, const Core::Encoding& encoding);

/// The digest by "MD5", "SHA1" (also for no name), "SHA256", "SHA384" or "SHA512", in any letter case and with or
/// without a hyphen. Nothing for any other name.
std::optional<Core::Bytes> Hash(Core::ByteView bytes, std::string_view hashName = {});

/// Bit 0 is the least significant. `index` counts modulo 32, and bits 8 to 31 are never set.
bool GetBit(std::uint8_t b, int index);
std::uint8_t SetBit(std::uint8_t b, int index);
std::uint8_t ClearBit(std::uint8_t b, int index);
std::uint8_t ReverseBit(std::uint8_t b, int index);

/// Creates or replaces the file. Throws Core::IoError, also when its folder does not exist.
void Save(Core::ByteView bytes, const std::filesystem::path& path);

/// A stream over these very bytes, which must outlive it.
Core::ByteStream ToMemoryStream(Core::Bytes& bytes);

}  // namespace Tarn::Util::ByteExtension
