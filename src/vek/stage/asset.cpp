#include "vek/stage/asset.h"

#include <filesystem>

#include <fmt/core.h>

#include "foundation/util/string_extension.h"
#include "platform/assets/resources.h"
#include "platform/core/file.h"
#include "platform/net/url.h"
#include "platform/scene/scene_object.h"

namespace Vek::Stage {
namespace {

namespace fs = std::filesystem;
using Engine::Sound;
using Engine::Sprite;
using Engine::TextFile;
using Engine::Texture;
using Engine::Url::kFileScheme;

/// A plain path is taken letter for letter. So is an address, unless only its unescaped form names a file.
fs::path LocalPath(const std::string& path) {
    if (!path.starts_with(kFileScheme)) return path;
    const std::string rest = path.substr(kFileScheme.size());
    const std::string unescaped = Engine::Url::UnescapePath(rest);
    std::error_code ignored;
    return !fs::exists(rest, ignored) && fs::exists(unescaped, ignored) ? unescaped : rest;
}

template <class Decode>
auto TryDecode(const std::optional<Core::Bytes>& bytes, Decode decode) -> decltype(decode(*bytes)) {
    try {
        return bytes ? decode(*bytes) : nullptr;
    } catch (const Core::FormatError&) {
        return nullptr;
    }
}

}  // namespace

Asset Asset::CreateForLocalFile(std::string path) {
    Asset asset;
    asset.path = std::move(path);
    asset.isLocalFile_ = true;
    return asset;
}

Asset Asset::CreateForResourceAsset(std::string path) {
    Asset asset;
    asset.path = std::move(path);
    return asset;
}

Asset Asset::CreateForResourceAsset(std::shared_ptr<Engine::Asset> loaded) {
    Asset asset;
    asset.loadedRes_ = std::move(loaded);
    return asset;
}

std::string Asset::Ext() const {
    const std::string file = NameWithExt();
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? "" : file.substr(dot);
}

std::string Asset::PathNoExt() const {
    return path.substr(0, path.size() - Ext().size());
}

std::string Asset::Name() const {
    const std::string file = NameWithExt();
    return file.substr(0, file.rfind('.'));
}

std::string Asset::NameWithExt() const {
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string Asset::Url() const {
    return isLocalFile_ && path.find(kFileScheme) == std::string::npos ? std::string(kFileScheme) + path : path;
}

template <class T>
std::shared_ptr<T> Asset::Resource() const {
    if (Tarn::Util::StringExtension::IsNullOrEmpty(path)) return std::dynamic_pointer_cast<T>(loadedRes_);
    return Engine::Resources::Load<T>(PathNoExt());
}

std::optional<Core::Bytes> Asset::SendWwW() const {
    try {
        return Core::File::ReadBytes(LocalPath(path));
    } catch (const Core::IoError&) {
        return {};
    }
}

std::optional<Core::Bytes> Asset::LoadBytes() const {
    if (isLocalFile_) return SendWwW();
    if (const auto text = Resource<TextFile>()) return text->Bytes();
    return {};
}

std::optional<std::string> Asset::LoadText() const {
    if (loadedRes_) return {};
    if (auto bytes = LoadBytes()) return TextFile(std::move(*bytes)).Text();
    return {};
}

std::shared_ptr<Texture> Asset::LoadTexture2D() const {
    if (!isLocalFile_) return Resource<Texture>();
    std::shared_ptr<Texture> texture = TryDecode(LoadBytes(), Texture::Decode);
    if (texture) {
        texture->filter = Engine::TextureFilter::Nearest;
        texture->mipmaps = false;
    }
    return texture;
}

std::shared_ptr<Sprite> Asset::LoadSprite() const {
    if (!isLocalFile_) return Resource<Sprite>();
    // An ".ase" file stands for a template, not a picture.
    const std::shared_ptr<Texture> texture = Ext() == ".ase" ? nullptr : LoadTexture2D();
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>(texture);
    sprite->pixelsPerUnit = static_cast<float>(pixelsPerUnit);
    return sprite;
}

std::shared_ptr<Sound> Asset::LoadAudioClip() const {
    if (!isLocalFile_) return Resource<Sound>();
    using enum Sound::Format;
    const Sound::Format format = Ext() == ".ogg" ? Ogg : Ext() == ".mp3" ? Mp3 : Wav;
    return TryDecode(LoadBytes(), [format](Core::ByteView bytes) { return Sound::Decode(bytes, format); });
}

Core::Ref<Engine::Transform> Asset::LoadOrCreateRuntimeTemplate(const Core::Ref<Engine::Transform>& /*parent*/) const {
    const auto loaded = isLocalFile_ ? nullptr : Resource<Engine::Template>();
    return loaded ? &loaded->Root()->GetTransform() : nullptr;
}

void Asset::WriteAllText(std::string_view text) const {
    Core::File::WriteAtomic(LocalPath(path), Core::AsBytes(text));
}

void Asset::WriteAllBytes(Core::ByteView bytes) const {
    const fs::path file = LocalPath(path);
    if (std::error_code ignored; file.has_parent_path() && !fs::is_directory(file.parent_path(), ignored)) {
        throw Core::IoError(fmt::format("Cannot write '{}': its folder does not exist", path));
    }
    Core::File::WriteAtomic(file, bytes);
}

void Asset::DeleteFile() const {
    const fs::path file = LocalPath(path);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return;
    fs::remove(file, error);
    if (error) throw Core::IoError(fmt::format("Cannot delete '{}': {}", path, error.message()));
}

}  // namespace Vek::Stage
