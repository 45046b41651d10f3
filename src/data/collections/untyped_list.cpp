#include "data/collections/untyped_list.h"

namespace Tarn::Data {

void UntypedList::Describe(Core::TypeBuilder<UntypedList>& type) {
    type.Name("Tarn.Data.UntypedList").Interface();
}
REGISTER_TYPE(UntypedList);

int UntypedList::IndexOfBoxed(const Core::Value& value) const {
    for (int index = 0; index < Count(); ++index) {
        if (GetBoxed(index) == value) return index;
    }
    return -1;
}

void UntypedList::RemoveBoxed(const Core::Value& value) {
    if (const int index = IndexOfBoxed(value); index >= 0) RemoveAt(index);
}

void UntypedList::CopyBoxedTo(std::span<Core::Value> array, int index) const {
    RequireRoom(array.size(), index);
    for (int i = 0; i < Count(); ++i) array[index + i] = GetBoxed(i);
}

void UntypedList::RequireRoom(std::size_t size, int index) const {
    if (index < 0) throw Core::ArgumentRangeError("The index is negative");
    if (static_cast<std::size_t>(index) + Count() > size) throw Core::ArgumentError("The array is too short");
}

std::optional<std::vector<Core::Value>> ListItems(const Core::Value& list) {
    if (const auto* untyped = list.TryGet<UntypedList>()) {
        std::vector<Core::Value> items(untyped->Count());
        untyped->CopyBoxedTo(items, 0);
        return items;
    }
    if (list.IsNull() || list.GetType()->Kind() != Core::TypeKind::List) return std::nullopt;
    return list.GetType()->Items(list);
}

}  // namespace Tarn::Data
