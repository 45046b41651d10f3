#include "foundation/util/byte_extension.h"

#include <bit>
#include <cstring>

#include <fmt/core.h>

#include "platform/core/digest.h"
#include "platform/core/file.h"
#include "platform/core/text.h"

namespace Tarn::Util::ByteExtension {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::pair<std::string_view, Core::DigestKind> kHashNames[] = {
    {"", Core::DigestKind::Sha1},         {"SHA1", Core::DigestKind::Sha1},     {"MD5", Core::DigestKind::Md5},
    {"SHA256", Core::DigestKind::Sha256}, {"SHA384", Core::DigestKind::Sha384}, {"SHA512", Core::DigestKind::Sha512},
};

Core::ByteView From(Core::ByteView bytes, int startIndex, std::ptrdiff_t needed) {
    if (startIndex < 0 || std::ssize(bytes) - startIndex < needed) {
        throw Core::ArgumentRangeError(
            fmt::format("There are no {} bytes at index {} of {}", needed, startIndex, bytes.size()));
    }
    return bytes.subspan(startIndex);
}

template <class T>
T Read(Core::ByteView bytes, int startIndex) {
    T value;
    std::memcpy(&value, From(bytes, startIndex, sizeof value).data(), sizeof value);
    return value;
}

std::string HexEachFollowedBy(Core::ByteView bytes, std::string_view separator) {
    std::string text;
    for (const std::uint8_t b : bytes) text.append(ToHex(b)).append(separator);
    return text;
}

std::uint8_t Mask(int index) {
    constexpr int kShiftMask = 31;
    return static_cast<std::uint8_t>(1u << (index & kShiftMask));
}

}  // namespace

std::string ToHex(std::uint8_t b) {
    return fmt::format("{:02X}", b);
}

std::string ToHex(Core::ByteView bytes) {
    return HexEachFollowedBy(bytes, "");
}

std::string ToHexWithSpace(Core::ByteView bytes) {
    return HexEachFollowedBy(bytes, " ");
}

std::string ToBase64String(Core::ByteView bytes) {
    return Core::ToBase64(bytes);
}

std::int32_t ToInt(Core::ByteView bytes, int startIndex) {
    return Read<std::int32_t>(bytes, startIndex);
}

std::int64_t ToLong(Core::ByteView bytes, int startIndex) {
    return Read<std::int64_t>(bytes, startIndex);
}

char16_t ToChar(Core::ByteView bytes, int startIndex) {
    return Read<char16_t>(bytes, startIndex);
}

float ToFloat(Core::ByteView bytes, int startIndex) {
    return Read<float>(bytes, startIndex);
}

double ToDouble(Core::ByteView bytes, int startIndex) {
    return Read<double>(bytes, startIndex);
}

bool ToBoolean(Core::ByteView bytes, int startIndex) {
    return Read<std::uint8_t>(bytes, startIndex) != 0;
}

std::string ToString(Core::ByteView bytes, int startIndex) {
    if (bytes.empty() && startIndex == 0) return {};
    std::string text = HexEachFollowedBy(From(bytes, startIndex, 1), "-");
    text.pop_back();
    return text;
}

std::string Decode(Core::ByteView bytes, const Core::Encoding& encoding) {
    return encoding.Decode(bytes);
}

std::optional<Core::Bytes> Hash(Core::ByteView bytes, std::string_view hashName) {
    const std::string wanted = Core::Text::Replace(Core::Text::ToUpper(hashName), "SHA-", "SHA");
    for (const auto& [name, kind] : kHashNames) {
        if (name == wanted) return Core::Digest(kind, bytes);
    }
    return std::nullopt;
}

bool GetBit(std::uint8_t b, int index) {
    return (b & Mask(index)) != 0;
}

std::uint8_t SetBit(std::uint8_t b, int index) {
    return b | Mask(index);
}

std::uint8_t ClearBit(std::uint8_t b, int index) {
    return b & ~Mask(index);
}

std::uint8_t ReverseBit(std::uint8_t b, int index) {
    return b ^ Mask(index);
}

void Save(Core::ByteView bytes, const std::filesystem::path& path) {
    std::error_code ignored;
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ignored)) {
        throw Core::IoError(fmt::format("The folder of '{}' does not exist", path.string()));
    }
    Core::File::WriteAtomic(path, bytes);
}

Core::ByteStream ToMemoryStream(Core::Bytes& bytes) {
    return Core::ByteStream(bytes);
}

}  // namespace Tarn::Util::ByteExtension
