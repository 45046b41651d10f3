/*
 * Carries out reflection at run time: it reads, writes and calls members, and creates, copies,
 * converts and casts values whose C++ type the caller does not know. Members go through
 * Member::Call, which checks the target before it runs a type-erased thunk. Types go through the
 * function table ops_, where a null entry means that the type lacks the operation.
 */
#include <algorithm>

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/core/reflection.h"

namespace Core {

Value Member::Call(const Thunk& thunk, Instance target, std::span<const Value> arguments) const {
    auto path = [&] { return fmt::format("{}.{}", DeclaredBy().FullName(), Name()); };
    // Get passes no arguments and Set passes one, so their number tells which accessor is missing.
    if (!thunk.call) throw InvalidOperationError(path() + (arguments.empty() ? " cannot be read" : " is read-only"));
    // A static member ignores the target, even one of an unrelated type.
    if (static_) return thunk.call(thunk.state, nullptr, arguments);
    if (!target) throw NullReferenceError(path() + " needs an object");
    // The thunk takes a bare pointer, so it must get the address of the part that declares the
    // member, which in a derived object may differ from the object's own.
    void* self = target.CastTo(DeclaredBy());
    if (!self) throw InvalidCastError(fmt::format("{} is no member of {}", path(), target.GetType()->FullName()));
    return thunk.call(thunk.state, self, arguments);
}

Value DataMember::Get(Instance target) const {
    return Call(get_, target, {});
}

void DataMember::Set(Instance target, const Value& value) const {
    Call(set_, target, {&value, 1});
}

Value Method::Invoke(Instance target, std::span<const Value> arguments) const {
    if (arguments.size() != parameters_.size()) {
        throw ArgumentError(fmt::format("{}.{} takes {} arguments, not {}", DeclaredBy().FullName(), Name(),
                                        parameters_.size(), arguments.size()));
    }
    return Call(call_, target, arguments);
}

const Type& Type::Unwrapped() const {
    const bool wraps = kind_ == TypeKind::Optional || kind_ == TypeKind::Shared || kind_ == TypeKind::Handle;
    // Recursive, so an Optional of a Shared leads to the innermost type.
    return wraps ? element_->Unwrapped() : *this;
}

const Type* Type::Base() const {
    // Without hasBase_, the first parent, if there is one, is an interface.
    return hasBase_ ? parents_.front().type : nullptr;
}

bool Type::IsA(const Type& other) const {
    return *this == other ||
           std::ranges::any_of(parents_, [&](const Parent& parent) { return parent.type->IsA(other); });
}

bool Type::Accepts(const Value& value) const {
    if (kind_ == TypeKind::Any) return true;
    if (value.IsNull()) return !valueType_;
    // The value is tested against the wrapped type: an Optional of Int32 takes a plain Int32.
    return Instance(value).CastTo(Unwrapped()) != nullptr;
}

void* Type::Cast(void* address, const Type& target) const {
    if (*this == target) return address;
    // When both types convert to and from Object, the answer of fromObject is final, even if null,
    // and the parents are not walked.
    if (ops_.toObject && target.ops_.fromObject) return target.ops_.fromObject(ops_.toObject(address));
    for (const Parent& parent : parents_) {
        // Each step up adjusts the address, because a parent may lie at an offset inside the
        // object. The first path that reaches the target wins.
        if (void* found = parent.type->Cast(parent.upcast(address), target)) return found;
    }
    return nullptr;
}

const DataMember* Type::FindDataMember(std::string_view name) const {
    // Inherited members come first in the list, so searching from the back finds the most derived
    // one.
    auto found = std::find_if(dataMembers_.rbegin(), dataMembers_.rend(),
                              [&](const DataMember* member) { return member->Name() == name; });
    return found == dataMembers_.rend() ? nullptr : *found;
}

std::vector<const Method*> Type::FindMethods(std::string_view name) const {
    std::vector<const Method*> found;
    for (const Method* method : methods_) {
        if (method->Name() == name) found.push_back(method);
    }
    return found;
}

Value Type::Create() const {
    if (kind_ == TypeKind::Any || Unwrapped() != *this) return {};
    if (!ops_.create) throw MissingMemberError(fullName_ + " has no default constructor");
    // A shared_ptr to void cannot delete by itself, so it is given the type's own destroy.
    return {*this, std::shared_ptr<void>(ops_.create(), ops_.destroy)};
}

std::unique_ptr<Object> Type::CreateObject() const {
    // Both operations are checked before create runs; an object that could not be turned into an
    // Object would be left without an owner.
    if (!ops_.create || !ops_.toObject) throw MissingMemberError(fullName_ + " cannot be created as an object");
    return std::unique_ptr<Object>(ops_.toObject(ops_.create()));
}

// Never returns null. Callers pass whether the operation exists, so after this call they can use
// its function pointer and the address without further checks.
void* Type::Require(Instance instance, bool supported) const {
    if (!supported) throw NotSupportedError("The operation does not apply to " + fullName_);
    void* address = instance.CastTo(*this);
    if (!address) throw InvalidCastError("The value is not a " + fullName_);
    return address;
}

Value Type::Copy(const Value& value) const {
    const void* source = Require(value, CanCopy());
    Value copy = Create();
    ops_.assign(copy.Address(), source);
    return copy;
}

std::int64_t Type::ToInteger(const Value& value) const {
    const void* address = Require(value, ops_.toInteger != nullptr);
    return ops_.toInteger(address);
}

Value Type::FromInteger(std::int64_t number) const {
    if (!ops_.fromInteger) throw NotSupportedError(fullName_ + " is not a whole number");
    return ops_.fromInteger(number);
}

std::vector<Value> Type::Items(Instance list) const {
    std::vector<Value> items;
    // Lists share the read operation with maps, and the key is dropped. Moving is fine, as Entries
    // returned copies.
    for (auto& [key, item] : Entries(list)) items.push_back(std::move(item));
    return items;
}

void Type::Append(Instance list, const Value& item) const {
    Insert(list, {}, item);
}

std::vector<std::pair<Value, Value>> Type::Entries(Instance map) const {
    const void* container = Require(map, ops_.read != nullptr);
    std::vector<std::pair<Value, Value>> entries;
    ops_.read(container, entries);
    return entries;
}

void Type::Insert(Instance map, const Value& key, const Value& item) const {
    void* container = Require(map, ops_.insert != nullptr);
    ops_.insert(container, key, item);
}

}  // namespace Core
