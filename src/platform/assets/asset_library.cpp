/*
 * Finds, decodes and caches assets by path and type. Load answers from the cache or passes the
 * cleaned path to Find, which tries the YAML file, then the importers' extensions, then the raw
 * file. Each attempt goes through LoadFile, which caches per file and may be entered again while a
 * file is being decoded, because that file can refer to others. Resolve adds the fallback library.
 */
#include "platform/assets/asset_library.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/assets/asset_file.h"
#include "platform/assets/importer.h"
#include "platform/core/file.h"

namespace Engine {
namespace {

/// How many files may be waiting for one another to load.
constexpr std::size_t kLongestChain = 32;

}  // namespace

std::string AssetLibrary::CleanPath(std::string_view path) {
    const std::filesystem::path top = "/assets";
    // The result is relative to the made-up top folder: "Textures/../Tile" becomes "Tile".
    return Core::File::Below(top, path).lexically_relative(top).generic_string();
}

std::optional<Core::Bytes> AssetLibrary::Read(std::string_view path) const {
    return source_ ? source_(CleanPath(path)) : std::nullopt;
}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view path, const Core::Type& type) {
    // The leading slash keeps requests apart from files.
    const std::pair request("/" + std::string(path), &type);
    // The type is part of the key, since one path can give a picture to one caller and a material
    // to another. A failed search is not cached and runs again next time.
    if (const auto cached = assets_.find(request); cached != assets_.end()) return cached->second;
    std::shared_ptr<Asset> asset = Find(CleanPath(path), type);
    if (asset) assets_.emplace(request, asset);
    return asset;
}

std::shared_ptr<Asset> AssetLibrary::Resolve(std::string_view path, const Core::Type& type) {
    std::shared_ptr<Asset> asset = Load(path, type);
    // The fallback is asked through Load, so its own fallback is not followed.
    return asset || !fallback_ ? asset : fallback_()->Load(path, type);
}

std::shared_ptr<Asset> AssetLibrary::Find(const std::string& path, const Core::Type& type) {
    auto withExtension = [&](const std::string& extension) {
        return path.ends_with(extension) ? path : path + extension;
    };

    const std::string yaml = withExtension(".yaml");
    // YAML files are cached as Asset whatever type was asked for, so that all requests share one
    // object. If its type does not fit, the search goes on below.
    std::shared_ptr<Asset> asset = LoadFile(yaml, Core::TypeOf<Asset>(), [&](const Core::Bytes& bytes) {
        return ReadAssetFile(*this, yaml, Core::AsText(bytes));
    });
    if (asset && asset->GetType().IsA(type)) return asset;

    std::vector<const Importer*> importers = Importer::All();
    std::erase_if(importers, [&](const Importer* importer) { return !importer->type.IsA(type); });
    // Importers of exactly the requested type come first, and the others keep their order of
    // registration.
    std::ranges::stable_partition(importers, [&](const Importer* importer) { return importer->type == type; });
    for (const Importer* importer : importers) {
        for (const std::string& extension : importer->extensions) {
            asset = LoadFile(withExtension(extension), importer->type,
                             [&](const Core::Bytes& bytes) { return importer->decode(bytes); });
            if (asset) return asset;
        }
    }

    if (!Core::TypeOf<TextFile>().IsA(type)) return nullptr;
    return LoadFile(path, Core::TypeOf<TextFile>(),
                    [](Core::Bytes bytes) { return std::make_shared<TextFile>(std::move(bytes)); });
}

std::shared_ptr<Asset> AssetLibrary::LoadFile(const std::string& file, const Core::Type& as, const Decoder& decode) {
    if (const auto cached = assets_.find({file, &as}); cached != assets_.end()) return cached->second;
    if (loading_.contains(file)) {
        // A material "Tile" may well name its picture "Tile": the file being read is just not the one meant.
        return nullptr;
    }
    std::optional<Core::Bytes> bytes = Read(file);
    if (!bytes) return nullptr;
    // Files that do not exist have returned above, so only real ones count: with 32 being read,
    // the next one throws.
    if (loading_.size() == kLongestChain) throw AssetError(file + ": too many files refer to one another in a chain");

    std::shared_ptr<Asset> asset;
    loading_.insert(file);
    try {
        asset = decode(std::move(*bytes));
    } catch (const std::exception& error) {
        // Without this, a file that failed once would look as if it were still loading, and later
        // loads would return null instead of the error.
        loading_.erase(file);
        if (dynamic_cast<const AssetError*>(&error)) throw;
        throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
    loading_.erase(file);
    if (!asset) throw AssetError(file + ": cannot be decoded");
    // A name set by the decoder is kept; otherwise "Tiles/Grass.yaml" is called "Grass".
    if (asset->Name().empty()) asset->SetName(std::filesystem::path(file).stem());
    return assets_[{file, &as}] = asset;
}

}  // namespace Engine
