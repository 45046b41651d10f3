#pragma once

#include <filesystem>
#include <string>

namespace Testing {

/// A path in the source tree, such as SourcePath("tests/fixtures/tone.ogg").
std::filesystem::path SourcePath(const std::string& relative);

/// A new, empty folder that is removed with all it holds when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// Writes a file below the folder, with any missing parents, and returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path path_;
};

}  // namespace Testing
