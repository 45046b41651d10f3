#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where the update folder is, and how a path becomes a key of its index. In a path, only "/" ends the folder part.
namespace Tarn::Update::ResPath {

inline constexpr std::string_view Extension = ".asset";
inline constexpr std::string_view VersionFileNameWithoutExtrnsion = "Version";
inline constexpr std::string_view VersionFileName = "Version.asset";

/// "Update" in the data folder, and the folder of packaged files. Each is created if it is missing and can be.
std::filesystem::path UpdatePath();
std::filesystem::path BundlePath();

/// VersionFileName in BundlePath.
std::filesystem::path VersionFilePath();

/// The index key: the formatted path without UpdatePath, a leading "/" and Extension.
std::string GetResPath(std::string_view fullPath);

/// The formatted path with the MD5 of the lower-case file name in place of that name. The extension stays.
std::string GetEncryptFilePath(std::string_view path);

/// With "/" for "\" and for "//", and trimmed. The folder part always keeps its case.
std::string FormatAssetPath(std::string_view filePath, bool lowerFileName = false);

/// `path` up to its last ".", wherever that is, and then `extension`.
std::string ReExtension(std::string_view path, std::string_view extension);

/// What follows the last "/".
std::string_view FileName(std::string_view path);

}  // namespace Tarn::Update::ResPath
