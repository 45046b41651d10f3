/*
 * Works out at run time what a Value or an Instance holds: casts, ownership, equality and hashing.
 * Casts go through Instance::CastTo, and Require turns its null into an InvalidCastError.
 */
#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/reflection.h"

namespace Core {

void* Instance::CastTo(const Type& target) const {
    return address_ ? type_->Cast(address_, target) : nullptr;
}

Instance Instance::MostDerived(const std::type_info& info, void* address) const {
    // A class that never described itself may not know its bases, and then the declared type says more.
    const Type* actual = Types::Find(info);
    // `address` is that of the whole object, so it may be paired only with the actual type. If
    // that has no cast to the declared type, the declared pair stays.
    return actual && actual->Cast(address, *type_) ? Instance(actual, address) : *this;
}

void* Value::Require(const Type& target) const {
    if (void* address = Instance(*this).CastTo(target)) return address;
    throw InvalidCastError(
        fmt::format("Cannot use {} as {}", IsNull() ? "null" : type_->FullName(), target.FullName()));
}

void Value::Point(Instance target, const std::shared_ptr<void>& owner) {
    type_ = target.GetType();
    // Shares the owner's count but points at the target. With a null owner it holds an address and
    // keeps nothing alive.
    data_ = std::shared_ptr<void>(owner, target.Address());
}

const std::shared_ptr<void>& Value::Owner() const {
    if (IsHandle()) throw InvalidCastError(fmt::format("A handle to {} cannot share ownership", type_->FullName()));
    return data_;
}

bool Value::operator==(const Value& other) const {
    if (IsNull() || other.IsNull()) return IsNull() == other.IsNull();
    if (type_ != other.type_) return false;
    return Address() == other.Address() || (type_->ops_.equals && type_->ops_.equals(Address(), other.Address()));
}

std::size_t Value::Hash() const {
    if (!data_) return 0;
    if (type_->ops_.hash && !IsNull()) return type_->ops_.hash(data_.get());
    // Values of a type with equality but no hash all hash alike, since equal ones must not differ.
    return std::hash<const void*>()(type_->ops_.equals ? static_cast<const void*>(type_) : data_.get());
}

}  // namespace Core
