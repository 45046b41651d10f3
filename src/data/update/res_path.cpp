#include "data/update/res_path.h"

#include "data/util/md5_util.h"
#include "platform/assets/resources.h"
#include "platform/core/text.h"
#include "platform/scene/loop.h"

namespace Tarn::Update::ResPath {
namespace {

/// An installed game may not write there; a folder that stays missing just holds no files.
std::filesystem::path Created(std::filesystem::path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string WithFileName(std::string_view path, std::string_view name) {
    path.remove_suffix(FileName(path).size());
    if (path.ends_with('/')) path.remove_suffix(1);
    const bool needsSlash = !path.empty() && !path.ends_with('/');
    return std::string(path).append(needsSlash ? "/" : "").append(name);
}

}  // namespace

std::filesystem::path UpdatePath() {
    return Created(Engine::Loop::Current().Settings().dataFolder / "Update");
}

std::filesystem::path BundlePath() {
    return Created(Engine::Resources::PackagedFolder());
}

std::filesystem::path VersionFilePath() {
    return BundlePath() / VersionFileName;
}

std::string GetResPath(std::string_view fullPath) {
    std::string key = FormatAssetPath(Core::Text::Replace(fullPath, UpdatePath().string(), ""));
    if (key.starts_with('/')) key.erase(0, 1);
    return Core::Text::Replace(key, Extension, "");
}

std::string GetEncryptFilePath(std::string_view path) {
    const std::string_view fileName = FileName(path);
    const std::string name = ReExtension(fileName, "");
    const std::string digest = Security::MD5Util::GetMD5(Core::Text::ToLower(name));
    return FormatAssetPath(WithFileName(path, digest + std::string(fileName.substr(name.size()))));
}

std::string FormatAssetPath(std::string_view filePath, bool lowerFileName) {
    std::string path(filePath);
    if (lowerFileName) path = WithFileName(filePath, Core::Text::ToLower(FileName(filePath)));
    path = Core::Text::Replace(Core::Text::Replace(path, "\\", "/"), "//", "/");
    return std::string(Core::Text::Trim(path));
}

std::string ReExtension(std::string_view path, std::string_view extension) {
    return std::string(path.substr(0, path.rfind('.'))).append(extension);
}

std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace Tarn::Update::ResPath
