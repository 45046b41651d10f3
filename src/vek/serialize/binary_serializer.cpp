/*
 * Turns object graphs into bytes and files, and back, through Core::Nrbf. A save is a PendingSave:
 * its constructor takes the object's state and a turn number, and Write encodes and stores that
 * state, on the calling thread or on a worker. Saves of one file share a FileTurns, whose numbers
 * keep an older state from replacing a newer one. Loading resolves type names through
 * VersionDeserializationBinder.
 */
#include "vek/serialize/binary_serializer.h"

#include <atomic>
#include <map>
#include <mutex>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/nrbf.h"

namespace Vek::Serialize {
namespace {

namespace fs = std::filesystem;

/// The turn-taking of one file's saves.
struct FileTurns {
    // Atomic because turns are drawn without holding `writing`. The first turn is 1, above the
    // initial `written` of 0.
    std::atomic<std::uint64_t> issued = 0;
    std::mutex writing;
    std::uint64_t written = 0;  ///< Guarded by `writing`.
};

std::shared_ptr<FileTurns> TurnsOf(const fs::path& path) {
    static std::mutex mutex;
    // Weak, so an entry lives only as long as some save holds it. Numbering may then start afresh,
    // as no earlier save is left to compare with.
    static std::map<fs::path, std::weak_ptr<FileTurns>> files;
    const std::scoped_lock lock(mutex);
    std::erase_if(files, [](const auto& file) { return file.second.expired(); });
    // Normalized, so that "a/../b.data" and "b.data" share their turns.
    std::weak_ptr<FileTurns>& known = files[fs::absolute(path).lexically_normal()];
    std::shared_ptr<FileTurns> turns = known.lock();
    if (!turns) known = turns = std::make_shared<FileTurns>();
    return turns;
}

/// An object's state on its way to a file.
class PendingSave {
public:
    PendingSave(const Core::Value& object, const fs::path& path)
        : snapshot_(object), path_(path), turns_(TurnsOf(path)), turn_(++turns_->issued) {}

    /// Does nothing once a later state has reached the file.
    void Write() const {
        // Encoded before locking, so that a large graph does not hold up other saves of the file.
        const Core::Bytes bytes = snapshot_.Encode();
        const std::scoped_lock lock(turns_->writing);
        // If turn 2 is written before turn 1, `written` is 2 and turn 1 gives up. A write that
        // throws leaves `written` alone, so an older state may still be stored.
        if (turn_ < turns_->written) return;
        Core::File::WriteAtomic(path_, bytes);
        turns_->written = turn_;
    }

private:
    Core::Nrbf::Snapshot snapshot_;
    fs::path path_;
    // Must stay declared before turn_, whose initial value is drawn from it.
    std::shared_ptr<FileTurns> turns_;
    std::uint64_t turn_;
};

}  // namespace

void Serializeable::Describe(Core::TypeBuilder<Serializeable>& type) {
    type.Name("Vek.Serialize.Serializeable");
}
REGISTER_TYPE(Serializeable);

const Core::Type* VersionDeserializationBinder::operator()(std::string_view module, std::string_view typeName) const {
    if (module.empty() || typeName.empty()) return nullptr;
    const Core::Type* type = Core::Types::Find(typeName);
    // The search by name may find a type of another module, which is refused here.
    return type && type->Module() == REFLECTION_MODULE ? type : nullptr;
}

namespace BinarySerializer {

Core::Bytes SerializeToBytes(const Core::Value& object) {
    return Core::Nrbf::Serialize(object);
}

Core::Task<Core::Bytes> SerializeToBytesAsync(const Core::Value& object) {
    try {
        // The capture takes the snapshot on the calling thread; only the encoding runs on the
        // pool.
        return Core::RunOnPool([snapshot = Core::Nrbf::Snapshot(object)] { return snapshot.Encode(); });
    } catch (...) {
        // Taking the snapshot can throw before there is a task. The error is put into a failed
        // one, so callers meet every failure through the task.
        const Core::TaskSource<Core::Bytes> failed;
        failed.SetError(std::current_exception());
        return failed.GetTask();
    }
}

Core::Value DeSerializeFromBytes(Core::ByteView bytes) {
    return Core::Nrbf::Deserialize(bytes, VersionDeserializationBinder());
}

Core::Task<Core::Value> DeSerializeFromBytesAsync(Core::Bytes bytes) {
    return Core::RunOnPool([bytes = std::move(bytes)] { return DeSerializeFromBytes(bytes); });
}

void SaveToFile(const Core::Value& object, const fs::path& path) {
    PendingSave(object, path).Write();
}

void SaveToFileAsync(const Core::Value& object, const fs::path& path) {
    try {
        // The dispatcher logs what its work throws.
        Core::Dispatcher::PostToPool([save = PendingSave(object, path)] { save.Write(); });
    } catch (...) {
        // Reached when the snapshot or the posting fails, before a worker has the save.
        Core::Log::Exception(std::current_exception(), path.string());
    }
}

Core::Value LoadFromFile(const fs::path& path) {
    // A file that cannot even be looked at is not a missing one: reading it says why.
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found) return {};
    return DeSerializeFromBytes(Core::File::ReadBytes(path));
}

Core::Value LoadData(const fs::path& path) {
    return LoadFromFile(path);
}

Core::Task<Core::Value> LoadDataAsync(fs::path path) {
    return Core::RunOnPool([path = std::move(path)] { return LoadData(path); });
}

}  // namespace BinarySerializer
}  // namespace Vek::Serialize
