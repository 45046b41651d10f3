#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/core/reflection.h"
#include "platform/core/task.h"

namespace Vek::Serialize {

/// A member marker shaped like Stage::Serialize, for tools. Saving does not read it.
struct Serializeable {
    std::string name;
    bool deprecated = false;

    static void Describe(Core::TypeBuilder<Serializeable>& type);
};

/// Finds Vek's own types whatever module name and version a stream recorded for them.
struct VersionDeserializationBinder {
    /// Null for an empty name and for any other module's type, which is then looked up as recorded.
    const Core::Type* operator()(std::string_view module, std::string_view typeName) const;
};

/// Object graphs as MS-NRBF bytes and files; platform/core/nrbf.h says what a graph may hold. Failures are
/// SerializationError and IoError.
///
/// The asynchronous forms take the object's values inside the call and leave the rest to a worker.
namespace BinarySerializer {

Core::Bytes SerializeToBytes(const Core::Value& object);
Core::Task<Core::Bytes> SerializeToBytesAsync(const Core::Value& object);

Core::Value DeSerializeFromBytes(Core::ByteView bytes);
Core::Task<Core::Value> DeSerializeFromBytesAsync(Core::Bytes bytes);

/// Replaces the file atomically, creating missing folders. However saves of one file overlap, it ends up holding the
/// one that was asked for last.
void SaveToFile(const Core::Value& object, const std::filesystem::path& path);

/// Logs a failure instead of throwing. The process does not exit before the file is written.
void SaveToFileAsync(const Core::Value& object, const std::filesystem::path& path);

/// Null for an empty path and a file that does not exist.
Core::Value LoadFromFile(const std::filesystem::path& path);
Core::Value LoadData(const std::filesystem::path& path);
Core::Task<Core::Value> LoadDataAsync(std::filesystem::path path);

}  // namespace BinarySerializer
}  // namespace Vek::Serialize
