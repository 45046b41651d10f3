#pragma once

// The conversions that JsonMapper knows without being told. Each lookup gives null when there is none.

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"
#include "platform/core/reflection.h"

namespace Tarn::Data::Json {

using BaseExporter = void (*)(const Core::Value& value, JsonWriter& writer);

/// Converts the token that the reader is on.
using BaseImporter = Core::Value (*)(const JsonReader& reader);

/// For the types that JSON has a token for. A custom exporter cannot replace these.
BaseExporter FindTokenExporter(const Core::Type& type);

/// For the other integers, characters, dates and decimals.
BaseExporter FindBaseExporter(const Core::Type& type);

BaseImporter FindBaseImporter(const Core::Type& jsonType, const Core::Type& valueType);

}  // namespace Tarn::Data::Json
