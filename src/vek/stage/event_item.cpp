/*
 * Turns the two strings of an asset entry into an enumeration value on first use, then keeps the
 * result. A type that was not found is looked up again on the next call.
 */
#include "vek/stage/event_item.h"

#include "platform/core/convert.h"
#include "vek/string_ex.h"

const Core::Type* EventItem::Type() {
    if (!resolvedType_) resolvedType_ = Vek::StringEx::GetTypeByName(type_);
    return resolvedType_;
}

const Core::Value& EventItem::Value() {
    // Null means not parsed yet. A throw below leaves it null, so a later call tries again.
    if (resolvedValue_.IsNull()) {
        const Core::Type* type = Type();
        if (!type || type->Kind() != Core::TypeKind::Enum)
            throw Core::ArgumentError("'" + type_ + "' is no enumeration");
        resolvedValue_ = Core::Convert::FromText(value_, *type);
    }
    return resolvedValue_;
}

void EventItem::Describe(Core::TypeBuilder<EventItem>& type) {
    type.Name("EventItem").Mark(Core::Serializable{});
    type.Field("type", &EventItem::type_).Private();
    type.Field("value", &EventItem::value_).Private();
}
REGISTER_TYPE(EventItem);
