#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

/// MD5 digests as 32 lower-case hexadecimal digits: good for naming things, not for keeping them secret.
namespace Tarn::Security::MD5Util {

/// Throws Core::IoError if the file cannot be read.
std::string GetMD5FormFile(const std::filesystem::path& filePath);

std::string GetMD5(Core::ByteView bytes);
std::string GetMD5(std::string_view str);

/// Six characters from 0-9 and a-v, made of 30 bits of the digest.
std::string GetShortMd5(std::string_view str);

}  // namespace Tarn::Security::MD5Util
