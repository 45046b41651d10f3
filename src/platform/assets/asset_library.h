#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/assets/asset.h"

namespace Engine {

/// Turns the files of one source, the asset folders or a bundle, into assets, each once.
class AssetLibrary {
public:
    /// The content of the file at a clean relative path, if there is one.
    using Source = std::function<std::optional<Core::Bytes>(const std::string& path)>;

    /// What this library's files refer to but it does not hold is looked for in `fallback`.
    explicit AssetLibrary(Source source, AssetLibrary* (*fallback)() = nullptr)
        : source_(std::move(source)), fallback_(fallback) {}

    /// `path` with forward slashes and without "." or "..". Throws ArgumentError when it leads outside the library.
    static std::string CleanPath(std::string_view path);

    /// The asset at that path in this library, or null when there is none of that type. Throws AssetError.
    std::shared_ptr<Asset> Load(std::string_view path, const Core::Type& type);

    /// Load, for a path written in one of this library's files.
    std::shared_ptr<Asset> Resolve(std::string_view path, const Core::Type& type);

    std::optional<Core::Bytes> Read(std::string_view path) const;

    /// Lets go of the files. What is loaded stays.
    void CloseSource() { source_ = nullptr; }
    void DropAssets() { assets_.clear(); }

private:
    using Decoder = std::function<std::shared_ptr<Asset>(Core::Bytes)>;

    std::shared_ptr<Asset> Find(const std::string& path, const Core::Type& type);
    std::shared_ptr<Asset> LoadFile(const std::string& file, const Core::Type& as, const Decoder& decode);

    Source source_;
    AssetLibrary* (*fallback_)();
    std::map<std::pair<std::string, const Core::Type*>, std::shared_ptr<Asset>> assets_;  ///< By file and by request.
    std::set<std::string> loading_;
};

}  // namespace Engine
