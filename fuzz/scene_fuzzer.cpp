#include <algorithm>
#include <cctype>
#include <ranges>
#include <string>

#include "harness.h"
#include "sandbox.h"
#include "scene_files.h"

namespace {

/// Few enough that an input stays about one scene.
constexpr std::size_t kMostFiles = 8;

/// A relative path that stays inside the sandbox: plain names, no "..", no empty parts.
bool StaysInside(std::string_view path) {
    const auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    };
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || !std::ranges::all_of(part, plain)) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void Fuzz::Run(Core::ByteView input) {
    Sandbox sandbox;
    const SceneFiles files = SceneFiles::Split(Core::AsText(input));
    sandbox.WriteAsset("Scenes/Fuzzed.yaml", Core::ToBytes(files.scene));
    for (const auto& [path, content] : files.others | std::views::take(kMostFiles)) {
        if (StaysInside(path)) sandbox.WriteAsset(std::string(path), Core::ToBytes(content));
    }
    sandbox.PlayScene("Fuzzed");
}
