#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "harness.h"
#include "platform/core/file.h"

/// Takes libFuzzer's place in ordinary builds: runs the target once on each file and folder of files named.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::set<fs::path> files;
    for (const fs::path path : std::span(argv, argc).subspan(1)) {
        if (is_directory(path)) {
            files.insert(fs::directory_iterator(path), {});
        } else {
            files.insert(path);
        }
    }
    for (const fs::path& file : files) {
        fmt::print(stderr, "{}\n", file.string());
        const Core::Bytes input = Core::File::ReadBytes(file);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return files.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
