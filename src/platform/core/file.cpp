#include "platform/core/file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Core::File {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".unfinished-";
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr mode_t kNewFileMode = 0666;  // Narrowed by the process's mask.

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw IoError(fmt::format("Cannot {} '{}': {}", action, path.string(), std::generic_category().message(code)));
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : id_(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(id_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return id_ >= 0; }
    bool Sync() const { return ::fsync(id_) == 0; }

    bool ReadAll(Bytes& content) const {
        std::array<std::uint8_t, kChunkSize> chunk;
        while (const ssize_t count = ::read(id_, chunk.data(), chunk.size())) {
            if (count > 0) content.insert(content.end(), chunk.begin(), chunk.begin() + count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

    bool WriteAll(ByteView content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(id_, content.data(), content.size());
            if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

private:
    int id_;
};

fs::path TemporaryName(const fs::path& folder) {
    static std::atomic<unsigned> serial;
    return folder / fmt::format("{}{}-{}.tmp", kTemporaryPrefix, ::getpid(), serial++);
}

/// Whether it is the temporary file of a process that died before it could rename it.
bool IsAbandoned(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) return false;
    name.remove_prefix(kTemporaryPrefix.size());
    const pid_t writer = Number::TryParse<pid_t>(name.substr(0, name.find('-'))).value_or(0);
    return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

void RemoveAbandoned(const fs::path& folder) {
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, ignored); entry != end(entry); entry.increment(ignored)) {
        if (IsAbandoned(entry->path().filename().native())) fs::remove(entry->path(), ignored);
    }
}

/// A replaced file must not become readable by more users than it was.
void InheritPermissions(const fs::path& replaced, const fs::path& replacement) {
    std::error_code ignored;
    const fs::file_status status = fs::status(replaced, ignored);
    if (fs::is_regular_file(status)) fs::permissions(replacement, status.permissions(), ignored);
}

}  // namespace

Bytes ReadBytes(const fs::path& path) {
    Bytes content;
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() || !file.ReadAll(content)) Fail("read", path);
    return content;
}

std::string ReadText(const fs::path& path) {
    return std::string(Text::WithoutByteOrderMark(AsText(ReadBytes(path))));
}

void WriteAtomic(const fs::path& path, ByteView content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create the folder of", path, error.value());

    RemoveAbandoned(folder);
    const fs::path temporary = TemporaryName(folder);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen()) Fail("write", path);
    InheritPermissions(path, temporary);
    if (!file.WriteAll(content) || !file.Sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        fs::remove(temporary, error);
        Fail("write", path, code);
    }
    // Makes the rename itself durable. Some file systems refuse this, and the file is whole either way.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

fs::path Below(const fs::path& folder, std::string_view relative) {
    std::string name(relative);
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path inner = fs::path(name).lexically_normal();
    const bool climbs = !inner.empty() && *inner.begin() == "..";
    if (climbs || inner.has_root_path() || name.find('\0') != std::string::npos) {
        // Named as the caller wrote it, up to any NUL.
        const std::string_view written = relative.substr(0, relative.find('\0'));
        throw ArgumentError(fmt::format("'{}' is not a path inside '{}'", written, folder.string()));
    }
    return folder / inner;
}

}  // namespace Core::File
