#include "foundation/util/compress_util.h"

#include <algorithm>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/gzip.h"

namespace Tarn::Util::CompressUtil {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".gz";

bool IsFolder(const fs::path& path) {
    std::error_code ignored;  // Reading the path as a file then reports it.
    return fs::is_directory(path, ignored);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    } catch (const fs::filesystem_error& error) {
        throw Core::IoError(error.what());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void CompressFile(const fs::path& file) {
    const Core::Bytes content = Core::File::ReadBytes(file);
    if (file.filename().string().starts_with('.') || file.extension() == kExtension) return;
    Core::File::WriteAtomic(file.string() + kExtension, Compress(content));
}

void DecompressFile(const fs::path& file) {
    if (!file.has_extension()) throw Core::IoError("'" + file.string() + "' has no extension to remove");
    Core::File::WriteAtomic(fs::path(file).replace_extension(), Decompress(Core::File::ReadBytes(file)));
}

}  // namespace

Core::Bytes Compress(Core::ByteView inputBytes) {
    return Core::Gzip::Compress(inputBytes);
}

Core::Bytes Decompress(Core::ByteView inputBytes) {
    return Core::Gzip::Decompress(inputBytes);
}

void Compress(const fs::path& fileOrDirectory) {
    if (!IsFolder(fileOrDirectory)) return CompressFile(fileOrDirectory);
    for (const fs::path& file : FilesIn(fileOrDirectory)) CompressFile(file);
}

void Decompress(const fs::path& fileOrDirectory) {
    if (!IsFolder(fileOrDirectory)) return DecompressFile(fileOrDirectory);
    for (const fs::path& file : FilesIn(fileOrDirectory)) {
        if (file.extension() == kExtension) DecompressFile(file);
    }
}

}  // namespace Tarn::Util::CompressUtil
