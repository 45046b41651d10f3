#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sound.h"
#include "platform/render/sprite.h"

namespace Vek::Stage {

/// Says where an asset is, and loads it on demand, inside the call: a built-in resource, an asset that is loaded
/// already, or a local file. A loader gives nothing for what is missing, of another kind, or cannot be decoded.
class Asset {
public:
    /// `path` is a file's path, or its "file://" address.
    static Asset CreateForLocalFile(std::string path);

    /// `path` may carry an extension, which is ignored.
    static Asset CreateForResourceAsset(std::string path);
    static Asset CreateForResourceAsset(std::shared_ptr<Engine::Asset> loaded);

    bool IsLocalFile() const { return isLocalFile_; }
    bool IsResourceAsset() const { return !isLocalFile_; }

    /// For "Art/Tile.png": ".png", "Art/Tile", "Tile" and "Tile.png".
    std::string Ext() const;
    std::string PathNoExt() const;
    std::string Name() const;
    std::string NameWithExt() const;

    /// The "file://" address of a local file, unescaped; else the path.
    std::string Url() const;

    std::optional<Core::Bytes> LoadBytes() const;

    /// Nothing for an asset that is loaded already.
    std::optional<std::string> LoadText() const;

    /// A local PNG or JPEG file gives a new texture without smoothing or mipmaps, and a centred sprite of all of it.
    std::shared_ptr<Engine::Texture> LoadTexture2D() const;
    std::shared_ptr<Engine::Sprite> LoadSprite() const;

    /// A local file counts as WAV unless it ends in exactly ".ogg" or ".mp3".
    std::shared_ptr<Engine::Sound> LoadAudioClip() const;

    /// The dormant root of a template, for the caller to clone. A local file never holds one.
    Core::Ref<Engine::Transform> LoadOrCreateRuntimeTemplate(const Core::Ref<Engine::Transform>& parent = {}) const;

    /// These work on the file at `path`, whatever the origin, and throw IoError. Only WriteAllText creates the folder.
    void WriteAllText(std::string_view text) const;
    void WriteAllBytes(Core::ByteView bytes) const;
    void DeleteFile() const;

    std::string path;         ///< Empty for an asset that is loaded already.
    int pixelsPerUnit = 100;  ///< Of the sprites made from local files.

    /// The extensions that file choosers offer for each kind.
    static constexpr std::array spriteExts{".ase", ".png", ".jpg"};
    static constexpr std::array textureExts{".ase", ".png", ".jpg"};
    static constexpr std::array textExts{".txt", ".lua", ".csv", ".json", ".xml", ".yaml"};
    static constexpr std::array audioClipExts{".wav", ".ogg", ".mp3"};
    static constexpr std::array templateExts{".ase"};

private:
    Asset() = default;

    template <class T>
    std::shared_ptr<T> Resource() const;

    /// The bytes at Url.
    std::optional<Core::Bytes> SendWwW() const;

    std::shared_ptr<Engine::Asset> loadedRes_;
    bool isLocalFile_ = false;
};

}  // namespace Vek::Stage
