/*
 * Builds boxed values of a requested type from the tokens of a JsonReader. Control starts in
 * JsonMapper::Read, goes through ReadNext to ReadValue, and from there to ReadObject, ReadArray or
 * ReadLeaf by the kind of token; the first two come back to ReadValue for what they contain.
 * ReadValue and the functions behind it are entered with the reader on the first token of a value
 * and leave it on the last token of that value. Importers registered through SetImporter sit in
 * one process-wide table that ReadLeaf consults.
 */
#include <fmt/core.h>

#include "data/collections/untyped_list.h"
#include "data/json/base_conversions.h"
#include "data/json/json_mapper.h"
#include "data/json/mapper_metadata.h"
#include "platform/core/convert.h"
#include "platform/core/number.h"

namespace Tarn::Data::Json {
namespace {

using Core::Type;
using Core::TypeKind;
using Core::Value;

// A local static is built at the first call, so importers can be registered while other static
// objects are still being initialised.
LockedTable<TypePair, ImporterFunc>& CustomImporters() {
    static LockedTable<TypePair, ImporterFunc> custom_importers_table;
    return custom_importers_table;
}

/// Reads the value whose first token the reader is on.
Value ReadValue(const Type& instType, JsonReader& reader);

Value ReadNext(const Type& instType, JsonReader& reader) {
    reader.Read();
    return ReadValue(instType, reader);
}

// Counts open brackets and stops when the count is back at 0. A scalar ends it after one token;
// for {"a":[1]} the count runs 1, 1, 2, 2, 1, 0.
void SkipNext(JsonReader& reader) {
    for (int open = 0; reader.Read();) {
        const JsonToken token = reader.Token();
        if (token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) ++open;
        if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) --open;
        if (open == 0) return;
    }
}

Value ReadKey(const Type& keyType, const std::string& name) {
    if (keyType.Kind() != TypeKind::Enum) return Core::Convert::Coerce(name, keyType);
    for (const Core::Enumerator& enumerator : keyType.Enumerators()) {
        if (enumerator.name == name) return keyType.FromInteger(enumerator.number);
    }
    // A value without a name is written as its number.
    if (const auto number = Core::Number::TryParse<std::int64_t>(name)) return keyType.FromInteger(*number);
    throw Core::ArgumentError(fmt::format("{} has no value named '{}'", keyType.FullName(), name));
}

/// The type to create for a JSON object that is read as `instType`.
const Type& ObjectType(const Type& instType) {
    const Type& type = instType.Unwrapped();
    // Nobody would own what a Ref points to, and text has no members.
    if (instType.Kind() == TypeKind::Handle || type.Kind() == TypeKind::String) {
        throw JsonException(fmt::format("Type {} can't act as an object", instType.FullName()));
    }
    return type.Kind() == TypeKind::Any ? Core::TypeOf<Core::Object>() : type;
}

Value ReadObject(const Type& instType, JsonReader& reader) {
    const Type& type = ObjectType(instType);
    const ObjectMetadata& metadata = ObjectMetadataOf(type);
    Value instance = type.Create();
    while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
        if (metadata.IsDictionary) {
            // The key has to be converted before the value is read, because the next Read clears
            // the reader's Text.
            const Value key = ReadKey(*type.KeyType(), reader.Text());
            type.Insert(instance, key, ReadNext(*metadata.ElementType, reader));
        } else if (const auto found = metadata.Properties.find(reader.Text()); found != metadata.Properties.end()) {
            const PropertyMetadata& member = found->second;
            // The value is read even for a member that can't be written: the reader must get past
            // it, or the loop would take its tokens for names.
            const Value value = ReadNext(*member.Type, reader);
            if (member.Info->CanWrite()) member.Info->Set(instance, value);
        } else if (reader.SkipNonMembers) {
            SkipNext(reader);
        } else {
            throw JsonException(
                fmt::format("The type {} doesn't have the property '{}'", instType.FullName(), reader.Text()));
        }
    }
    return instance;
}

Value ReadArray(const Type& instType, JsonReader& reader) {
    const Type& type = instType.Unwrapped();
    const ArrayMetadata& metadata = ArrayMetadataOf(type);
    if (!metadata.IsArray && !metadata.IsList) {
        throw JsonException(fmt::format("Type {} can't act as an array", instType.FullName()));
    }
    Value instance = type.Create();
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
        // The loop's own Read has already reached the element's first token, hence ReadValue;
        // ReadNext would drop that token.
        const Value element = ReadValue(*metadata.ElementType, reader);
        if (metadata.IsArray) {
            type.Append(instance, element);
        } else {
            instance.TryGet<UntypedList>()->AddBoxed(element);
        }
    }
    return instance;
}

Value ReadEnum(const Type& type, const Value& number) {
    if (number.GetType()->Kind() != TypeKind::Integer) {
        throw Core::ArgumentError(fmt::format("A value of {} must be given as a whole number", type.FullName()));
    }
    return type.FromInteger(number.GetType()->ToInteger(number));
}

// The first route that applies wins. A value that the target accepts as it is returns before any
// importer is looked up. A custom importer goes ahead of the built-in ones and of ReadEnum, so it
// can replace how an enum is read.
Value ReadLeaf(const Type& instType, const JsonReader& reader) {
    Value value = reader.Value();
    const Type& jsonType = *value.GetType();
    const Type& valueType = instType.Unwrapped();

    if (valueType.Accepts(value)) return value;
    if (const ImporterFunc importer = CustomImporters().Find({&jsonType, &valueType})) return importer(value);
    if (const BaseImporter importer = FindBaseImporter(jsonType, valueType)) return importer(reader);
    if (valueType.Kind() == TypeKind::Enum) return ReadEnum(valueType, value);
    if (const Core::Conversion* conversion = GetConvOp(valueType, jsonType)) return conversion->Apply(value);
    throw JsonException(fmt::format("Can't assign value '{}' (type {}) to type {}", Core::Convert::ToText(value),
                                    jsonType.FullName(), instType.FullName()));
}

Value ReadValue(const Type& instType, JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return ReadObject(instType, reader);
        case JsonToken::ArrayStart: return ReadArray(instType, reader);
        case JsonToken::Null:
            // The type is asked as declared, without Unwrapped, so a wrapper answers for itself
            // whether it can be null.
            if (!instType.IsValueType()) return {};
            throw JsonException(fmt::format("Can't assign null to an Instance of type {}", instType.FullName()));
        // None is what the reader gives once the input is exhausted, so reading past the last
        // document yields an empty value instead of an exception.
        case JsonToken::None:
        case JsonToken::PropertyName:
        case JsonToken::ObjectEnd:
        case JsonToken::ArrayEnd: return {};
        default: return ReadLeaf(instType, reader);
    }
}

}  // namespace

// Leaves the reader on the last token of the value, so repeated calls on one reader take
// successive documents.
Value JsonMapper::Read(const Type& instType, JsonReader& reader) {
    return ReadNext(instType, reader);
}

void JsonMapper::SetImporter(const Type& jsonType, const Type& valueType, ImporterFunc importer) {
    // ReadLeaf looks up by the unwrapped target, so the key must be unwrapped here too or it would
    // not be found. The JSON type has to be that of the boxed token, such as std::int32_t for
    // JsonToken::Int.
    CustomImporters().Set({&jsonType, &valueType.Unwrapped()}, std::move(importer));
}

void JsonMapper::UnregisterImporters() {
    CustomImporters().Clear();
}

}  // namespace Tarn::Data::Json
