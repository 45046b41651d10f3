#include "data/json/base_conversions.h"

#include <cstdint>
#include <map>

#include "data/json/mapper_metadata.h"
#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Tarn::Data::Json {
namespace {

using Core::TypeOf;
using ExporterTable = std::map<const Core::Type*, BaseExporter>;
using ImporterTable = std::map<TypePair, BaseImporter>;

template <class T, class Written = T>
ExporterTable::value_type WrittenAs() {
    return {&TypeOf<T>(), [](const Core::Value& value, JsonWriter& writer) { writer.Write(Written{value.As<T>()}); }};
}

void ExportCharacter(const Core::Value& value, JsonWriter& writer) {
    writer.Write(Core::Text::ToUtf8(value.As<char16_t>()));
}

void ExportDateTime(const Core::Value& value, JsonWriter& writer) {
    writer.Write(value.As<Core::DateTime>().ToText());
}

/// Reads the token as it was written, so that 0.1 does not pass through the float that the reader made of it.
template <class T>
Core::Value Import(const JsonReader& reader) {
    if constexpr (std::is_class_v<T>) {
        return T::Parse(reader.Text());
    } else {
        return Core::Number::Parse<T>(reader.Text());
    }
}

template <>
Core::Value Import<char16_t>(const JsonReader& reader) {
    const std::u16string units = Core::Text::ToUtf16(reader.Text());
    if (units.size() != 1) throw Core::FormatError("The text must be exactly one character long");
    return units.front();
}

template <class TJson, class... TValue>
void AddImporters(ImporterTable& table) {
    (table.emplace(TypePair(&TypeOf<TJson>(), &TypeOf<TValue>()), &Import<TValue>), ...);
}

ImporterTable RegisterBaseImporters() {
    ImporterTable table;
    AddImporters<std::int32_t, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::uint32_t, std::int64_t,
                 std::uint64_t, float, double, Core::Decimal>(table);
    AddImporters<std::int64_t, std::uint32_t, std::uint64_t, float, double, Core::Decimal>(table);
    AddImporters<std::uint64_t, float, double, Core::Decimal>(table);
    AddImporters<float, double, Core::Decimal>(table);
    AddImporters<double, Core::Decimal>(table);
    AddImporters<std::string, char16_t, Core::DateTime>(table);
    return table;
}

template <class Table>
typename Table::mapped_type FindOrNull(const Table& table, const typename Table::key_type& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

BaseExporter FindTokenExporter(const Core::Type& type) {
    static const ExporterTable token_exporters_table = {
        WrittenAs<std::string>(),  WrittenAs<float>(), WrittenAs<double>(),
        WrittenAs<std::int32_t>(), WrittenAs<bool>(),  WrittenAs<std::int64_t>(),
    };
    return FindOrNull(token_exporters_table, &type);
}

BaseExporter FindBaseExporter(const Core::Type& type) {
    static const ExporterTable base_exporters_table = {
        WrittenAs<std::uint8_t, std::int32_t>(),
        WrittenAs<std::int8_t, std::int32_t>(),
        WrittenAs<std::int16_t, std::int32_t>(),
        WrittenAs<std::uint16_t, std::int32_t>(),
        WrittenAs<std::uint32_t, std::uint64_t>(),
        WrittenAs<std::uint64_t>(),
        WrittenAs<Core::Decimal>(),
        {&TypeOf<char16_t>(), ExportCharacter},
        {&TypeOf<Core::DateTime>(), ExportDateTime},
    };
    return FindOrNull(base_exporters_table, &type);
}

BaseImporter FindBaseImporter(const Core::Type& jsonType, const Core::Type& valueType) {
    static const ImporterTable base_importers_table = RegisterBaseImporters();
    return FindOrNull(base_importers_table, {&jsonType, &valueType});
}

}  // namespace Tarn::Data::Json
