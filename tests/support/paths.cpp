/*
 * Locates source fixtures under SOURCE_ROOT and gives a test scratch space that lasts as long as
 * its TempFolder.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>

#include "platform/core/error.h"

namespace Testing {

std::filesystem::path SourcePath(const std::string& relative) {
    return std::filesystem::path(SOURCE_ROOT) / relative;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "last-tile-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) throw Core::IoError("Cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes here, before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace Testing
