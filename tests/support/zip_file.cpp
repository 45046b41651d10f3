/*
 * Assembles a zip archive in memory: local headers with their contents first, then the central
 * directory, then the end record that locates it.
 */
#include "support/zip_file.h"

#include <zlib.h>

#include "platform/core/bytes.h"

namespace Testing {
namespace {

// Lowest byte first, padded with zeros: Little(300, 4) is 2C 01 00 00.
std::string Little(std::size_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i, value >>= 8) out += static_cast<char>(value & 0xFF);
    return out;
}

}  // namespace

std::string ZipFile(const std::map<std::string, std::string>& files) {
    std::string body;
    std::string directory;
    for (const auto& [name, content] : files) {
        // Version 2.0; no flags, compression or date; the checksum; both sizes; the name's length; no extra field.
        const std::string entry = Little(20, 2) + Little(0, 8) +
                                  Little(crc32_z(0, Core::AsBytes(content).data(), content.size()), 4) +
                                  Little(content.size(), 4) + Little(content.size(), 4) + Little(name.size(), 4);
        directory.append("PK\1\2").append(Little(20, 2)).append(entry).append(Little(0, 10));
        // The body's size before this file is appended is its header's offset. After a first file
        // "a" holding "hi" that is 30 + 1 + 2 = 33.
        directory.append(Little(body.size(), 4)).append(name);
        body.append("PK\3\4").append(entry).append(name).append(content);
    }
    // The file count appears twice, for this disk and in total; body.size() is where the directory
    // starts.
    return body + directory + "PK\5\6" + Little(0, 4) + Little(files.size(), 2) + Little(files.size(), 2) +
           Little(directory.size(), 4) + Little(body.size(), 4) + Little(0, 2);
}

}  // namespace Testing
