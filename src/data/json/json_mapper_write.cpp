/*
 * Turns boxed values into JSON text by walking them recursively. WriteText and Write both enter
 * WriteValue at depth 0; it picks the first form that suits the value's runtime type, and lists,
 * maps and members come back to it one level deeper. WriteText borrows a writer shared by the
 * whole process, under a lock, while Write uses the caller's writer in the state it is in.
 */
#include <mutex>

#include <fmt/core.h>

#include "data/collections/untyped_list.h"
#include "data/json/base_conversions.h"
#include "data/json/json_mapper.h"
#include "data/json/mapper_metadata.h"
#include "platform/core/convert.h"

namespace Tarn::Data::Json {
namespace {

// The outermost value has depth 0, so depth 100 is still written and 101 throws. This also ends
// the walk over an object that refers back to itself.
constexpr int kMaxNestingDepth = 100;

LockedTable<const Core::Type*, ExporterFunc>& CustomExporters() {
    static LockedTable<const Core::Type*, ExporterFunc> custom_exporters_table;
    return custom_exporters_table;
}

/// The writer that ToJson reuses, held by one call at a time.
class SharedWriter {
public:
    // The flag is set once the mutex is taken, and the destructor body clears it before lock_ lets
    // the mutex go, so it is true just while this thread holds the writer.
    SharedWriter() : lock_(static_writer_lock) { held_by_this_thread = true; }
    ~SharedWriter() { held_by_this_thread = false; }

    JsonWriter& Get() {
        static JsonWriter static_writer;
        return static_writer;
    }

    // Kept per thread, because a std::mutex must not be locked again by the thread that holds it,
    // whereas other threads can wait for it.
    static inline thread_local bool held_by_this_thread = false;

private:
    static inline std::mutex static_writer_lock;
    std::scoped_lock<std::mutex> lock_;
};

void WriteValue(const Core::Value& obj, JsonWriter& writer, int depth);

void WriteList(const std::vector<Core::Value>& items, JsonWriter& writer, int depth) {
    writer.WriteArrayStart();
    for (const Core::Value& item : items) WriteValue(item, writer, depth + 1);
    writer.WriteArrayEnd();
}

void WriteDictionary(const Core::Value& map, JsonWriter& writer, int depth) {
    writer.WriteObjectStart();
    for (const auto& [key, item] : map.GetType()->Entries(map)) {
        writer.WritePropertyName(Core::Convert::ToText(key));
        WriteValue(item, writer, depth + 1);
    }
    writer.WriteObjectEnd();
}

void WriteMembers(const Core::Value& obj, JsonWriter& writer, int depth) {
    writer.WriteObjectStart();
    for (const PropertyMetadata& member : TypeProperties(*obj.GetType())) {
        if (!member.Info->CanRead()) continue;
        writer.WritePropertyName(member.Info->Name());
        WriteValue(member.Info->Get(obj), writer, depth + 1);
    }
    writer.WriteObjectEnd();
}

void WriteWholeNumber(const Core::Value& obj, JsonWriter& writer) {
    const std::int64_t number = obj.GetType()->ToInteger(obj);
    // An unsigned number above the std::int64_t range is negative at this point, and the cast
    // brings it back: -1 becomes 18446744073709551615.
    obj.GetType()->IsSigned() ? writer.Write(number) : writer.Write(static_cast<std::uint64_t>(number));
}

// The order sets what a custom exporter can replace: it goes ahead of the base exporters, enums
// and plain members, but is not consulted for lists, maps or types that have a token exporter.
void WriteValue(const Core::Value& obj, JsonWriter& writer, int depth) {
    const Core::Type* type = obj.GetType();
    if (depth > kMaxNestingDepth) {
        throw JsonException(fmt::format("Max allowed object depth reached while trying to export from type {}",
                                        type ? type->FullName() : "null"));
    }
    if (!type) return writer.Write(std::nullopt);
    if (const BaseExporter exporter = FindTokenExporter(*type)) return exporter(obj, writer);
    if (const auto items = ListItems(obj)) return WriteList(*items, writer, depth);
    if (type->Kind() == Core::TypeKind::Map) return WriteDictionary(obj, writer, depth);
    if (const ExporterFunc exporter = CustomExporters().Find(type)) return exporter(obj, writer);
    if (const BaseExporter exporter = FindBaseExporter(*type)) return exporter(obj, writer);
    if (type->Kind() == Core::TypeKind::Enum || type->Kind() == Core::TypeKind::Integer) {
        return WriteWholeNumber(obj, writer);
    }
    WriteMembers(obj, writer, depth);
}

}  // namespace

std::string JsonMapper::WriteText(const Core::Value& obj, bool pretty) {
    if (obj.IsNull()) throw Core::ArgumentNullError("obj");
    const auto write_on = [&](JsonWriter& writer) {
        // The shared writer keeps its state between calls, which after an exception may be half a
        // document. Reset leaves PrettyPrint alone, so that is set each time as well.
        writer.Reset();
        writer.PrettyPrint = pretty;
        WriteValue(obj, writer, 0);
        return writer.ToString();
    };
    // The temporary SharedWriter lives to the end of the full expression, so the lock covers the
    // writing and also the copy of the text that write_on returns.
    if (!SharedWriter::held_by_this_thread) return write_on(SharedWriter().Get());

    // An exporter or a property has called ToJson in the middle of another.
    JsonWriter own;
    return write_on(own);
}

// The depth starts again at 0 here, so an exporter that calls this for a nested value begins a new
// count.
void JsonMapper::Write(const Core::Value& obj, JsonWriter& writer) {
    WriteValue(obj, writer, 0);
}

void JsonMapper::SetExporter(const Core::Type& type, ExporterFunc exporter) {
    // The lookup uses the runtime type of the value, so an exporter set for a base type is not
    // found for a derived one.
    CustomExporters().Set(&type, std::move(exporter));
}

void JsonMapper::UnregisterExporters() {
    CustomExporters().Clear();
}

}  // namespace Tarn::Data::Json
