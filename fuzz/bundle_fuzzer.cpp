#include "harness.h"
#include "platform/assets/bundle.h"
#include "platform/assets/zip_archive.h"
#include "platform/scene/scene_object.h"
#include "sandbox.h"
#include "support/zip_file.h"

namespace {

using namespace Engine;

/// Checksums keep mutated content from ever leaving a zip file. So an input that is none is taken for a file's name, a
/// line feed and its content, and is packed here.
Core::Bytes AsZipFile(std::string_view input) {
    const std::size_t nameEnd = input.find('\n');
    if (input.starts_with("PK") || nameEnd == std::string_view::npos) return Core::ToBytes(input);
    const std::string name(input.substr(0, nameEnd));
    return Core::ToBytes(Testing::ZipFile({{name, std::string(input.substr(nameEnd + 1))}}));
}

/// The name by which a bundle's user would ask for the file: its path without the extension, unless the stem is empty
/// or a step such as "..", which the bundle reads as a move between folders; then its whole path.
std::string NameOf(const std::filesystem::path& file) {
    const std::filesystem::path stem = file.stem();
    const bool step = stem.empty() || stem == "." || stem == "..";
    return (step ? file : file.parent_path() / stem).string();
}

void LoadAndUse(Bundle& bundle, const std::filesystem::path& file) {
    const std::shared_ptr<Asset> asset = bundle.Load(NameOf(file), Core::TypeOf<Asset>());
    if (const auto* source = dynamic_cast<Template*>(asset.get())) Clone(source->Root());
}

}  // namespace

void Fuzz::Run(Core::ByteView input) {
    Sandbox sandbox;
    const Core::Bytes zip = AsZipFile(Core::AsText(input));
    const std::shared_ptr<Bundle> bundle = Bundle::Open(zip);
    if (!bundle) return;

    const ZipArchive archive(zip);
    for (const auto& [file, number] : archive.Files())
        Accepts<AssetError>([&, &name = file] { LoadAndUse(*bundle, name); });
    for (const std::filesystem::path scene : bundle->ScenePaths()) sandbox.PlayScene(scene.stem());
}
