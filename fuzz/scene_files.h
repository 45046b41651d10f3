#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace Fuzz {

/// An input of the scene target: a scene file, then any number of files that it finds in place of the shipped ones,
/// each after a line "--- <asset path>", such as "--- Memory/Settings.json". To YAML that line starts a document, which
/// the scene loader ignores, so the scene part stays a scene by itself.
struct SceneFiles {
    static constexpr std::string_view kMark = "\n--- ";

    std::string_view scene;
    /// Everything from the first mark on, which mutating the scene's tree keeps as it is.
    std::string_view rest;
    std::vector<std::pair<std::string_view, std::string_view>> others;

    static SceneFiles Split(std::string_view input) {
        SceneFiles files;
        std::size_t mark = input.find(kMark);
        files.scene = input.substr(0, mark);
        if (mark == std::string_view::npos) return files;
        files.rest = input.substr(mark);
        while (mark != std::string_view::npos) {
            const std::size_t start = mark + kMark.size();
            const std::size_t nameEnd = std::min(input.find('\n', start), input.size());
            mark = input.find(kMark, nameEnd);
            const std::string_view content = nameEnd == input.size()
                                                 ? std::string_view()
                                                 : input.substr(nameEnd + 1, mark - std::min(mark, nameEnd + 1));
            files.others.emplace_back(input.substr(start, nameEnd - start), content);
        }
        return files;
    }
};

}  // namespace Fuzz
