/*
 * Works out through reflection how types map to JSON and stores the answers in tables local to
 * each function. ObjectMetadataOf builds on TypeProperties, which filters members through
 * IsMapped. The tables are only added to and a std::map does not move its entries, so the returned
 * references stay valid. Builders run without the table's lock, so one may call another, and
 * racing threads may build the same entry twice.
 */
#include "data/json/mapper_metadata.h"

#include <fmt/core.h>

#include "data/collections/untyped_list.h"
#include "data/json/json_mapper.h"

namespace Tarn::Data::Json {
namespace {

/// A static member belongs to the class that declares it, so a subclass does not write its bases' ones again.
bool IsMapped(const Core::Type& type, const Core::DataMember& member) {
    // Only a property named "Item" counts as an indexer; a field of that name is mapped.
    const bool is_indexer = !member.IsField() && member.Name() == "Item";
    const bool inherited_static = member.IsStatic() && member.DeclaredBy() != type;
    return member.IsPublic() && !inherited_static && !is_indexer && !member.Marker<JsonIgnoreAttribute>();
}

}  // namespace

const std::vector<PropertyMetadata>& TypeProperties(const Core::Type& type) {
    static LockedTable<const Core::Type*, std::vector<PropertyMetadata>> type_properties;
    return type_properties.FindOrAdd(&type, [&] {
        std::vector<PropertyMetadata> mapped;
        for (const auto* members : {&type.Properties(), &type.Fields()}) {
            for (const Core::DataMember* member : *members) {
                if (IsMapped(type, *member)) mapped.push_back({member, member->IsField(), &member->ValueType()});
            }
        }
        return mapped;
    });
}

const ArrayMetadata& ArrayMetadataOf(const Core::Type& type) {
    static LockedTable<const Core::Type*, ArrayMetadata> array_metadata;
    return array_metadata.FindOrAdd(&type, [&] {
        ArrayMetadata data{.IsArray = type.Kind() == Core::TypeKind::List,
                           .IsList = type.IsA(Core::TypeOf<UntypedList>())};
        if (data.IsArray) data.ElementType = type.ElementType();
        // The element type of such a list is read from an instance, so one is created for the
        // question.
        if (data.IsList) data.ElementType = &type.Create().TryGet<UntypedList>()->ElementType();
        return data;
    });
}

const ObjectMetadata& ObjectMetadataOf(const Core::Type& type) {
    static LockedTable<const Core::Type*, ObjectMetadata> object_metadata;
    return object_metadata.FindOrAdd(&type, [&] {
        if (type.Kind() == Core::TypeKind::Map) {
            return ObjectMetadata{.ElementType = type.ElementType(), .IsDictionary = true};
        }
        ObjectMetadata data;
        for (const PropertyMetadata& member : TypeProperties(type)) {
            // emplace refuses a name already present, for example a field named like a property.
            // The exception leaves before anything is stored, so a later call for the type builds
            // and throws again.
            if (data.Properties.emplace(member.Info->Name(), member).second) continue;
            throw Core::ArgumentError(
                fmt::format("{} has two public members named '{}'", type.FullName(), member.Info->Name()));
        }
        return data;
    });
}

const Core::Conversion* GetConvOp(const Core::Type& target, const Core::Type& source) {
    static LockedTable<TypePair, const Core::Conversion*> conv_ops;
    return conv_ops.FindOrAdd({&target, &source}, [&]() -> const Core::Conversion* {
        for (const Core::Conversion& conversion : target.Conversions()) {
            // The match is exact, and the table keeps the address, so the list behind Conversions
            // must live as long as the table.
            if (conversion.from() == source) return &conversion;
        }
        // Null is stored too, so a failed search is not repeated.
        return nullptr;
    });
}

}  // namespace Tarn::Data::Json
