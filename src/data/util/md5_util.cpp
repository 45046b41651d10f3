#include "data/util/md5_util.h"

#include <cstdint>

#include "platform/core/digest.h"
#include "platform/core/file.h"

namespace Tarn::Security::MD5Util {

std::string GetMD5FormFile(const std::filesystem::path& filePath) {
    return GetMD5(Core::File::ReadBytes(filePath));
}

std::string GetMD5(Core::ByteView bytes) {
    return Core::ToHex(Core::Digest(Core::DigestKind::Md5, bytes));
}

std::string GetMD5(std::string_view str) {
    return GetMD5(Core::AsBytes(str));
}

std::string GetShortMd5(std::string_view str) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuv";
    constexpr int kHexDigitsUsed = 8;
    constexpr int kCodeLength = 6;

    const auto head = static_cast<std::int32_t>(std::stoul(GetMD5(str).substr(0, kHexDigitsUsed), nullptr, 16));
    auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{head}));
    std::string code(kCodeLength, '0');
    for (auto digit = code.rbegin(); digit != code.rend(); ++digit, magnitude /= kAlphabet.size()) {
        *digit = kAlphabet[magnitude % kAlphabet.size()];
    }
    return code;
}

}  // namespace Tarn::Security::MD5Util
