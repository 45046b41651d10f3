#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/bytes.h"

struct zip;

namespace Engine {

/// A zip file in memory.
class ZipArchive {
public:
    /// Throws FormatError when the bytes are not one, and ArgumentError when a name in it leads outside it.
    explicit ZipArchive(Core::Bytes bytes);

    /// The clean path of each file, with its number in the archive.
    const std::map<std::string, std::uint64_t>& Files() const { return files_; }

    /// None when there is no such file. Throws FormatError for a damaged or unreasonably large one.
    std::optional<Core::Bytes> Read(const std::string& path) const;

private:
    Core::Bytes bytes_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::map<std::string, std::uint64_t> files_;
};

}  // namespace Engine
