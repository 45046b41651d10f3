#pragma once

#include <filesystem>

#include "platform/core/bytes.h"

/// Gzip for bytes, files and folders. Data that is not whole gzip data is a Core::FormatError, and a failure of the
/// file system a Core::IoError. Sources stay in place, and an output file is replaced only on success.
namespace Tarn::Util::CompressUtil {

Core::Bytes Compress(Core::ByteView inputBytes);
Core::Bytes Decompress(Core::ByteView inputBytes);

/// Writes a file's data beside it, under its name with ".gz" appended. Hidden files (a name that starts with a dot) and
/// ".gz" files are passed over. Given a folder, does so for each file directly in it.
void Compress(const std::filesystem::path& fileOrDirectory);

/// Writes a file's content beside it, under its name without the extension; having none is a Core::IoError. Given a
/// folder, does so for each ".gz" file directly in it.
void Decompress(const std::filesystem::path& fileOrDirectory);

}  // namespace Tarn::Util::CompressUtil
