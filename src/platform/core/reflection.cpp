/*
 * Fills in the Type behind a TypeBuilder. The constructor allocates it under a default name, the
 * Add functions append parents, members and enumerators, and Finish hands it to the registry.
 * latest_ points at the type itself until a member is declared and at the newest member after
 * that, which is how access and markers find their target. Inherited members are copied over when
 * the base is added, so the base's own description must be finished by then.
 */
#include "platform/core/reflection.h"

#include <algorithm>

#include <fmt/core.h>

namespace Core {
namespace {

/// The built-in name of a type. A class that gives itself none gets its C++ name, which serves in messages only.
std::string DefaultName(TypeKind kind, std::size_t size, bool isSigned, std::string_view signature) {
    switch (kind) {
        case TypeKind::Bool: return "Core.Boolean";
        case TypeKind::Char: return "Core.Char";
        case TypeKind::Integer:
            if (size == 1) return isSigned ? "Core.SByte" : "Core.Byte";
            // An unsigned integer of 4 bytes becomes Core.UInt32.
            return fmt::format("Core.{}Int{}", isSigned ? "" : "U", size * 8);
        case TypeKind::Float: return size == sizeof(float) ? "Core.Single" : "Core.Double";
        case TypeKind::String: return "Core.String";
        case TypeKind::Any: return "Core.Value";
        default: break;
    }
    // The signature is the __PRETTY_FUNCTION__ of the TypeBuilder constructor. One that ends in
    // "[T = Game::Door]" yields Game.Door.
    constexpr std::string_view kLead = "T = ";
    signature.remove_prefix(signature.find(kLead) + kLead.size());
    std::string name(signature.substr(0, signature.rfind(']')));
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string_view WrapperName(TypeKind kind) {
    switch (kind) {
        case TypeKind::List: return "List";
        case TypeKind::Optional: return "Optional";
        case TypeKind::Shared: return "Shared";
        default: return "Ref";
    }
}

template <class T>
void Prepend(std::vector<T>& list, const std::vector<T>& inherited) {
    list.insert(list.begin(), inherited.begin(), inherited.end());
}

}  // namespace

// Types and their members are never freed, since static destructors may still use them.
TypeBuilderBase::TypeBuilderBase(TypeKind kind, std::size_t size, bool isSigned, std::string_view signature)
    : type_(new Type), latest_(type_) {
    type_->kind_ = kind;
    type_->size_ = size;
    type_->signed_ = isSigned;
    // Depends on the order of the enumerators in TypeKind. A kind after Enum becomes a value type
    // only through SetValueType.
    type_->valueType_ = kind <= TypeKind::Enum && kind != TypeKind::String;
    SetName(DefaultName(kind, size, isSigned, signature));
}

void TypeBuilderBase::SetName(std::string fullName) {
    // Dots inside the arguments of a generic name do not end its namespace.
    const std::size_t dot = fullName.rfind('.', fullName.find_first_of("<["));
    // For Game.Pair<Core.Int32> the search runs backwards from the bracket to the dot after Game,
    // which leaves Pair<Core.Int32>. Without a bracket it runs from the end.
    type_->name_ = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    type_->fullName_ = std::move(fullName);
}

// An enumeration keeps its name and takes over the signedness of its underlying type, because
// std::is_signed is false for the enumeration itself. The other kinds are renamed after what they
// hold, so a vector of 32-bit ints becomes List<Core.Int32>.
void TypeBuilderBase::SetElement(const Type& element, const Type* key) {
    type_->element_ = &element;
    type_->key_ = key;
    if (type_->kind_ == TypeKind::Enum) {
        type_->signed_ = element.IsSigned();
    } else if (key) {
        SetName(fmt::format("Map<{},{}>", key->FullName(), element.FullName()));
    } else {
        SetName(fmt::format("{}<{}>", WrapperName(type_->kind_), element.FullName()));
    }
}

void TypeBuilderBase::AddParameterMarker(std::size_t index, Value marker) {
    // Before the first member latest_ is the type and latestMethod_ is null; after a field or
    // property latest_ has moved past the method. The pointers differ in both cases.
    if (latest_ != latestMethod_) throw InvalidOperationError("Only a method has parameters to mark");
    latestMethod_->parameters_.at(index).markers_.push_back(std::move(marker));
}

void TypeBuilderBase::AddParent(const Type& parent, void* (*upcast)(void*), bool isBase) {
    // A base goes in front of interfaces that were added earlier, so once hasBase_ is set the
    // first parent is a base. Interfaces pass on no members here.
    type_->parents_.insert(isBase ? type_->parents_.begin() : type_->parents_.end(), {&parent, upcast});
    if (!isBase) return;
    type_->hasBase_ = true;
    Prepend(type_->fields_, parent.fields_);
    Prepend(type_->properties_, parent.properties_);
    Prepend(type_->dataMembers_, parent.dataMembers_);
    Prepend(type_->methods_, parent.methods_);
}

void TypeBuilderBase::Declare(Member& member, std::string_view name, bool isStatic) {
    member.name_ = name;
    member.declaredBy_ = type_;
    member.static_ = isStatic;
    latest_ = &member;
}

void TypeBuilderBase::AddData(std::string_view name, LazyType type, bool isField, bool isStatic, const Thunk& get,
                              const Thunk& set) {
    auto* member = new DataMember;
    Declare(*member, name, isStatic);
    member->field_ = isField;
    // Made from the address of TypeOf rather than its result, so a class can have members that
    // refer back to it while its own description is still being built.
    member->type_ = type;
    member->get_ = get;
    member->set_ = set;
    (isField ? type_->fields_ : type_->properties_).push_back(member);
    // This second list keeps fields and properties together in the order of their declaration.
    type_->dataMembers_.push_back(member);
}

void TypeBuilderBase::AddMethod(std::string_view name, bool isStatic, const Thunk& call, const std::type_info& result,
                                std::initializer_list<LazyType> types, std::initializer_list<std::string_view> names) {
    latestMethod_ = new Method;
    Declare(*latestMethod_, name, isStatic);
    latestMethod_->call_ = call;
    latestMethod_->result_ = &result;
    for (std::size_t i = 0; i < types.size(); ++i) {
        Parameter& parameter = latestMethod_->parameters_.emplace_back();
        parameter.type_ = types.begin()[i];
        // Names may run out before the types do: if only "times" is given for two parameters, the
        // second is called arg1.
        parameter.name_ = i < names.size() ? std::string(names.begin()[i]) : fmt::format("arg{}", i);
    }
    type_->methods_.push_back(latestMethod_);
}

void TypeBuilderBase::AddEnumerator(std::string_view name, std::int64_t number) {
    type_->enumerators_.push_back({std::string(name), number});
}

const Type& TypeBuilderBase::Finish(const std::type_info& info) {
    Types::Add(*type_, info);
    return *type_;
}

}  // namespace Core
