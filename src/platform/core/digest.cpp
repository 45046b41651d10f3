/*
 * Wraps OpenSSL for digests, Base64 and random bytes, and turns its failure codes into exceptions.
 * The buffers are sized here beforehand, because the library writes to bare pointers.
 */
#include "platform/core/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/error.h"
#include "platform/core/number.h"

namespace Core {
namespace {

const EVP_MD* Algorithm(DigestKind kind) {
    switch (kind) {
        case DigestKind::Md5: return EVP_md5();
        case DigestKind::Sha1: return EVP_sha1();
        case DigestKind::Sha256: return EVP_sha256();
        case DigestKind::Sha384: return EVP_sha384();
        case DigestKind::Sha512: return EVP_sha512();
    }
    // Reached only by a value cast from outside the enumerators.
    throw ArgumentRangeError("Unknown kind of digest");
}

}  // namespace

Bytes Digest(DigestKind kind, ByteView data) {
    // Room for the longest digest; it is cut to the real size afterwards.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(data.data(), data.size(), digest.data(), &size, Algorithm(kind), nullptr)) {
        throw NotSupportedError("This system does not offer that digest");
    }
    digest.resize(size);
    return digest;
}

std::string ToHex(ByteView data) {
    std::string text;
    for (const std::uint8_t byte : data) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(ByteView data) {
    // Every started group of three bytes takes four characters: 4 bytes need 8, plus the zero that
    // EVP_EncodeBlock appends and the return drops.
    Bytes text((data.size() + 2) / 3 * 4 + 1);  // With a terminator.
    EVP_EncodeBlock(text.data(), data.data(), Number::Narrow<int>(data.size()));
    return {text.begin(), text.end() - 1};
}

Bytes FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL would let padding in the middle and some trailing rubbish pass.
    const std::size_t length = letters.find_last_not_of('=') + 1;
    const std::size_t padding = letters.size() - length;
    // A stray character counts only before the padding, where `length` ends. Text without one
    // gives npos, which is never below `length`. Empty text passes and yields no bytes.
    if (letters.size() % 4 != 0 || padding > 2 || letters.find_first_not_of(kAlphabet) < length) {
        throw FormatError("The text is not Base64");
    }
    Bytes data(letters.size() / 4 * 3);
    EVP_DecodeBlock(data.data(), AsBytes(letters).data(), Number::Narrow<int>(letters.size()));
    // The decoder writes three bytes for each four letters and zeros for the padding: "QQ==" fills
    // 3 bytes, of which 1 is kept.
    data.resize(data.size() - padding);
    return data;
}

void FillWithRandomBytes(std::span<std::uint8_t> bytes) {
    // Success is 1 alone; failure may be 0 or negative. It must throw, or the caller would use a
    // buffer that was not filled.
    if (RAND_bytes(bytes.data(), Number::Narrow<int>(bytes.size())) != 1) {
        throw NotSupportedError("This system gives no random bytes");
    }
}

}  // namespace Core
