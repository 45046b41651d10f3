/*
 * Opens a zip held in memory through libzip, indexes its files by clean path once, in the
 * constructor, and unpacks an entry when Read asks for it. The archive reads straight from the
 * bytes member, which therefore has to stay unchanged, and outlive the archive, for as long as
 * entries are read.
 */
#include "platform/assets/zip_archive.h"

#include <array>

#include <zip.h>

#include "platform/assets/asset_library.h"

namespace Engine {
namespace {

constexpr std::size_t kLargestFile = std::size_t{256} << 20;

}  // namespace

ZipArchive::ZipArchive(Core::Bytes bytes) : bytes_(std::move(bytes)), archive_(nullptr, zip_discard) {
    if (zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr)) {
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        // A successful open takes over the source; after a failed one it still has to be freed
        // here.
        if (!archive_) zip_source_free(source);
    }
    if (!archive_ || bytes_.empty()) throw Core::FormatError("The bytes are not a zip file");

    for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
        const char* name = zip_get_name(archive_.get(), i, 0);
        // Names that end in a slash are directories. Of two entries with the same clean path,
        // emplace keeps the first.
        if (name && !std::string_view(name).ends_with('/')) files_.emplace(AssetLibrary::CleanPath(name), i);
    }
}

std::optional<Core::Bytes> ZipArchive::Read(const std::string& path) const {
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), found->second, 0),
                                                                 zip_fclose);

    // The size in the directory is only a claim, so memory grows with what really comes out.
    Core::Bytes content;
    std::array<std::uint8_t, 16384> chunk;
    // A file of exactly 256 MiB still gets the read that returns 0; one byte more ends the loop
    // and throws, as does an entry that could not be opened.
    while (file && content.size() <= kLargestFile) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
        if (count == 0) return content;
        if (count < 0) break;
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
    throw Core::FormatError(path + " is damaged or too large");
}

}  // namespace Engine
