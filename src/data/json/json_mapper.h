#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "data/json/json_exception.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"
#include "platform/core/reflection.h"

namespace Tarn::Data::Json {

/// Hides a field or property from JsonMapper, both ways: `type.Field(...).Mark(JsonIgnoreAttribute{})`.
struct JsonIgnoreAttribute {};

/// Writes one value.
using ExporterFunc = std::function<void(const Core::Value&, JsonWriter&)>;
template <class T>
using ExporterFuncOf = std::function<void(const T&, JsonWriter&)>;

/// Converts a value as the reader yields it into the type of a member.
using ImporterFunc = std::function<Core::Value(const Core::Value&)>;
template <class TJson, class TValue>
using ImporterFuncOf = std::function<TValue(const TJson&)>;

/// Turns objects into JSON and back by their descriptions in the reflection registry. Safe on any thread.
///
/// A class is an object of its public properties and then its public fields. Those include the static members and
/// constants that the class itself declares: they are written like the others, and reading sets a static member as it
/// sets any other, while a constant, like a property without a setter, is read and dropped. A vector or a SimpleList is
/// an array, a map an object, an enumeration its number, and an empty optional or pointer null. The mapper's own
/// failures are JsonException; those of a conversion, such as Core::OverflowError, pass through.
class JsonMapper {
public:
    /// Throws Core::ArgumentNullError for an absent `obj`, and JsonException for one that is not written as an object
    /// or an array, or that is more than 100 levels deep.
    template <class T>
    static std::string ToJson(const T& obj, bool pretty) {
        return WriteText(Borrow(obj), pretty);
    }

    /// Writes one value; null for an absent `obj`.
    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        Write(Borrow(obj), writer);
    }

    /// Reads one value and no further. A text without one, or null, gives a default T.
    template <class T>
    static T ToObject(JsonReader& reader) {
        return Read(Core::TypeOf<T>(), reader).template AsOrDefault<T>();
    }
    template <class T>
    static T ToObject(std::istream& textReader) {
        JsonReader reader(&textReader);
        return ToObject<T>(reader);
    }
    template <class T>
    static T ToObject(std::string json) {
        JsonReader reader(std::move(json));
        return ToObject<T>(reader);
    }

    /// Sets how values of exactly type T are written. Text, bool, int, 64-bit int, float, double, lists and maps are
    /// always written in their own way. T is the type itself, not a pointer or an optional.
    template <class T>
    static void RegisterExporter(ExporterFuncOf<T> exporter) {
        SetExporter(Core::TypeOf<T>(),
                    [exporter](const Core::Value& value, JsonWriter& writer) { exporter(*value.TryGet<T>(), writer); });
    }

    /// Sets how a JSON value of type TJson becomes a TValue. It goes before the built-in conversions.
    template <class TJson, class TValue>
    static void RegisterImporter(ImporterFuncOf<TJson, TValue> importer) {
        SetImporter(Core::TypeOf<TJson>(), Core::TypeOf<TValue>(),
                    [importer](const Core::Value& input) { return Core::Value(importer(input.As<TJson>())); });
    }

    static void UnregisterExporters();
    static void UnregisterImporters();

private:
    /// Boxes `obj` for the length of a call. An object is not copied, and so keeps its own class.
    template <class T>
    static Core::Value Borrow(const T& obj) {
        if constexpr (!std::is_class_v<T> || std::is_same_v<T, Core::Value> || std::is_same_v<T, std::string_view> ||
                      Core::kIsInstanceOf<T, std::optional> || Core::kIsInstanceOf<T, std::shared_ptr> ||
                      Core::kIsInstanceOf<T, Core::Ref>) {
            return obj;
        } else {
            return std::shared_ptr<const T>(std::shared_ptr<void>(), std::addressof(obj));
        }
    }

    static std::string WriteText(const Core::Value& obj, bool pretty);
    static void Write(const Core::Value& obj, JsonWriter& writer);
    static Core::Value Read(const Core::Type& instType, JsonReader& reader);

    static void SetExporter(const Core::Type& type, ExporterFunc exporter);
    static void SetImporter(const Core::Type& jsonType, const Core::Type& valueType, ImporterFunc importer);
};

}  // namespace Tarn::Data::Json
