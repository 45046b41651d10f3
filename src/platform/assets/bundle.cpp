/*
 * Opens a zip file held in memory as a library of its own, with the built-in library as fallback,
 * and finds assets in it by loose names. Open also lists the library among the open bundles,
 * through a weak pointer that does not keep it alive. The library is shared with the assets loaded
 * from it, so it can outlast the Bundle; Close therefore cuts it off from the archive.
 */
#include "platform/assets/bundle.h"

#include "platform/assets/built_in_assets.h"
#include "platform/assets/zip_archive.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

AssetLibrary::Source ZipSource(std::shared_ptr<const ZipArchive> archive) {
    return [archive = std::move(archive)](const std::string& path) {
        try {
            return archive->Read(path);
        } catch (const Core::FormatError& damage) {
            // Damage found while reading an entry is passed on as an AssetError, the error that
            // callers of the library expect.
            throw AssetError(damage.Message());
        }
    };
}

bool IsCalled(const std::filesystem::path& file, std::string_view name) {
    using Core::Text::EqualsIgnoreCase;
    // "Textures/Tile.png" answers to "tile", "tile.png", "textures/tile" and "textures/tile.png".
    return EqualsIgnoreCase(file.stem().string(), name) || EqualsIgnoreCase(file.filename().string(), name) ||
           EqualsIgnoreCase((file.parent_path() / file.stem()).string(), name) || EqualsIgnoreCase(file.string(), name);
}

bool IsScene(const std::string& file) {
    return file.starts_with("Scenes/") && file.ends_with(".yaml");
}

}  // namespace

Bundle::Bundle(std::shared_ptr<AssetLibrary> library) : library_(std::move(library)) {}

Bundle::~Bundle() {
    Close();
}

std::shared_ptr<Bundle> Bundle::Open(Core::Bytes bytes) {
    std::shared_ptr<const ZipArchive> archive;
    try {
        archive = std::make_shared<const ZipArchive>(std::move(bytes));
    } catch (const Core::Exception&) {
        return nullptr;
    }

    auto library =
        std::make_shared<AssetLibrary>(ZipSource(archive), [] { return BuiltInAssets::Get().library.get(); });
    auto& open = BuiltInAssets::Get().bundles;
    // Entries of libraries that are gone are removed here, each time a bundle is opened.
    std::erase_if(open, [](const std::weak_ptr<AssetLibrary>& other) { return other.expired(); });
    open.emplace_back(library);

    // The constructor is private, so make_shared cannot call it.
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(library)));
    for (const auto& [path, number] : archive->Files()) bundle->files_.push_back(path);
    return bundle;
}

std::shared_ptr<AsyncLoad> Bundle::OpenAsync(Core::Bytes bytes) {
    // std::function needs a copyable callable, and a lambda's captures are const when it runs.
    // Holding the bytes by shared pointer meets both and still lets them be moved into Open.
    return AsyncLoad::Start(
        [bytes = std::make_shared<Core::Bytes>(std::move(bytes))] { return Open(std::move(*bytes)); });
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, const Core::Type& type) {
    if (!library_) throw Core::InvalidOperationError("The bundle is closed");
    for (const std::string& file : files_) {
        // Several files can match a name. If one has no asset of the requested type, the loop
        // tries the next.
        if (IsScene(file) || !IsCalled(file, name)) continue;
        // By its name alone, so that a YAML file is not taken for a text, unless the caller spelled it out.
        const bool plain = file.ends_with(".yaml") && !name.ends_with(".yaml");
        const std::string path = plain ? file.substr(0, file.rfind('.')) : file;
        // The asset holds on to the whole library, and so to the templates that it refers to.
        if (const std::shared_ptr<Asset> asset = library_->Load(path, type)) return {library_, asset.get()};
    }
    return nullptr;
}

std::shared_ptr<AsyncLoad> Bundle::LoadAsync(std::string_view name, const Core::Type& type) {
    // The load keeps the bundle alive, but not open: if it is closed before the work runs, Load
    // throws, and AsyncLoad logs that and ends without a result. The type is held by reference and
    // must outlive the load.
    return AsyncLoad::Start(
        [self = shared_from_this(), name = std::string(name), &type] { return self->Load(name, type); });
}

std::vector<std::string> Bundle::ScenePaths() const {
    std::vector<std::string> scenes = files_;
    std::erase_if(scenes, [](const std::string& file) { return !IsScene(file); });
    return scenes;
}

void Bundle::Close() {
    // The exchange lets Close run twice, as it does when the destructor follows an explicit call.
    if (library_) std::exchange(library_, nullptr)->CloseSource();
    files_.clear();
}

void Bundle::Describe(Core::TypeBuilder<Bundle>& type) {
    type.Name("Engine.Bundle").Base<Asset>();
}

REGISTER_TYPE(Bundle);

}  // namespace Engine
