#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

/// Whole files. Safe on any thread. Every failure of the file system is an IoError that names the path.
namespace Core::File {

Bytes ReadBytes(const std::filesystem::path& path);

/// Reads a UTF-8 file, leaving out its byte-order mark if it has one.
std::string ReadText(const std::filesystem::path& path);

/// Replaces the file with `content`, creating missing parent folders. The bytes go to a temporary name, are synced and
/// are then renamed, so a failure or a power cut leaves either the old file or the new one, whole.
void WriteAtomic(const std::filesystem::path& path, ByteView content);

/// Joins `relative` to `folder`; "\" separates like "/". Throws ArgumentError if the result would lie outside the
/// folder. Only the names are looked at: nothing has to exist, and links inside the folder are trusted.
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view relative);

}  // namespace Core::File
