#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/async_load.h"

namespace Engine {

class AssetLibrary;

/// A zip file of assets, laid out like the asset folder and opened from memory. Nothing of it is written to disk.
/// Paths inside its files are looked up in the bundle first and then among the built-in assets. While it is open, its
/// scenes can be loaded by name.
class Bundle : public Asset, public std::enable_shared_from_this<Bundle> {
public:
    ~Bundle() override;

    /// Null when the bytes are not a zip file, or one of its names leads outside it.
    static std::shared_ptr<Bundle> Open(Core::Bytes bytes);
    static std::shared_ptr<AsyncLoad> OpenAsync(Core::Bytes bytes);

    /// The asset with that path, or with that file name in any folder, ignoring case; null when there is none of that
    /// type. Throws AssetError for a malformed file, and InvalidOperationError after Close.
    std::shared_ptr<Asset> Load(std::string_view name, const Core::Type& type);
    std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name, const Core::Type& type);

    /// Such as "Scenes/Winter.yaml".
    std::vector<std::string> ScenePaths() const;

    /// Frees the bytes. What was loaded stays usable.
    void Close();

    static void Describe(Core::TypeBuilder<Bundle>& type);

private:
    explicit Bundle(std::shared_ptr<AssetLibrary> library);

    std::shared_ptr<AssetLibrary> library_;
    std::vector<std::string> files_;
};

}  // namespace Engine
