#pragma once

// Part of reflection.h, which is the header to include.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/value.h"

namespace Core {

enum class Access { Public, Protected, Private };

enum class TypeKind {
    Bool,
    Char,     ///< char16_t, one UTF-16 unit.
    Integer,  ///< 8 to 64 bits; see Size and IsSigned.
    Float,    ///< float or double; see Size.
    String,
    Enum,  ///< ElementType is the underlying integer.
    Class,
    List,      ///< std::vector of ElementType.
    Map,       ///< Any map from KeyType to ElementType.
    Optional,  ///< std::optional of ElementType.
    Shared,    ///< std::shared_ptr to ElementType.
    Handle,    ///< Ref to ElementType.
    Any,       ///< Value.
};

/// Members name their types through a function, so that classes may refer to each other.
using LazyType = const Type& (*)();

/// What types, members and parameters have in common: a name, an access level and markers.
class Declaration {
public:
    /// For a type, the name without its namespace.
    const std::string& Name() const { return name_; }
    Access GetAccess() const { return access_; }
    bool IsPublic() const { return access_ == Access::Public; }

    /// The markers on this declaration itself, in the order written. Any copyable type can be a marker.
    const std::vector<Value>& AllMarkers() const { return markers_; }

    /// The first marker that is an M, or null.
    template <class M>
    const M* Marker() const {
        for (const Value& marker : markers_) {
            if (const M* found = marker.TryGet<M>()) return found;
        }
        return nullptr;
    }

    template <class M>
    std::vector<const M*> Markers() const {
        std::vector<const M*> all;
        for (const Value& marker : markers_) {
            if (const M* found = marker.TryGet<M>()) all.push_back(found);
        }
        return all;
    }

private:
    friend class TypeBuilderBase;
    std::string name_;
    Access access_ = Access::Public;
    std::vector<Value> markers_;
};

/// A member pointer or capture-free lambda with its types erased; far cheaper to compile than std::function.
struct Thunk {
    Value (*call)(const void* state, void* self, std::span<const Value> arguments) = nullptr;
    alignas(void*) unsigned char state[2 * sizeof(void*)] = {};
};

class Member : public Declaration {
public:
    const Type& DeclaredBy() const { return *declaredBy_; }
    bool IsStatic() const { return static_; }

protected:
    Value Call(const Thunk& thunk, Instance target, std::span<const Value> arguments) const;

private:
    friend class TypeBuilderBase;
    const Type* declaredBy_ = nullptr;
    bool static_ = false;
};

/// A field or a property.
class DataMember : public Member {
public:
    bool IsField() const { return field_; }
    const Type& ValueType() const { return type_(); }
    bool CanRead() const { return get_.call != nullptr; }
    bool CanWrite() const { return set_.call != nullptr; }

    /// A copy of the member's value. Both throw InvalidOperationError when the accessor is missing, NullReferenceError
    /// without a target, and InvalidCastError when the target or the value is of another type.
    Value Get(Instance target) const;

    /// Null stores the type's default.
    void Set(Instance target, const Value& value) const;

private:
    friend class TypeBuilderBase;
    bool field_ = false;
    LazyType type_ = nullptr;
    Thunk get_;
    Thunk set_;
};

class Parameter : public Declaration {
public:
    const Type& ValueType() const { return type_(); }

private:
    friend class TypeBuilderBase;
    LazyType type_ = nullptr;
};

class Method : public Member {
public:
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    /// Calls it and returns its result, null when it has none. A null argument passes the parameter type's default.
    /// Throws ArgumentError for a wrong number of arguments and InvalidCastError for one of a wrong type.
    Value Invoke(Instance target, std::span<const Value> arguments = {}) const;

    /// Whether it returns an R, without reference or const; `Returns<void>()` when it returns nothing. This lets a
    /// caller choose a method by what it makes, before calling anything.
    template <class R>
    bool Returns() const {
        return *result_ == typeid(R);
    }

private:
    friend class TypeBuilderBase;
    std::vector<Parameter> parameters_;
    Thunk call_;
    const std::type_info* result_ = &typeid(void);
};

/// An implicit conversion that a type offers from another type.
struct Conversion {
    LazyType from;
    Thunk thunk;

    Value Apply(const Value& source) const { return thunk.call(thunk.state, nullptr, {&source, 1}); }
};

struct Enumerator {
    std::string name;
    std::int64_t number = 0;
};

/// The operations that depend on the C++ type. Those that a type lacks are null.
struct TypeOps {
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;
    bool (*equals)(const void*, const void*) = nullptr;
    std::size_t (*hash)(const void*) = nullptr;
    Object* (*toObject)(void*) = nullptr;
    void* (*fromObject)(Object*) = nullptr;
    std::int64_t (*toInteger)(const void*) = nullptr;
    Value (*fromInteger)(std::int64_t) = nullptr;
    void (*read)(const void* container, std::vector<std::pair<Value, Value>>& entries) = nullptr;
    void (*insert)(void* container, const Value& key, const Value& item) = nullptr;
};

/// The run-time description of a type. There is one per type, alive for the whole run: compare addresses.
class Type : public Declaration {
public:
    Type() = default;
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;
    bool operator==(const Type& other) const { return this == &other; }

    /// The stable name with its namespace, such as "Game.GameModel" or "Core.Int32".
    const std::string& FullName() const { return fullName_; }

    /// "Core" for the built-in types, else "Engine", "Tarn", "Vek" or "Game"; empty when never registered.
    const std::string& Module() const { return module_; }

    TypeKind Kind() const { return kind_; }
    std::size_t Size() const { return size_; }
    bool IsSigned() const { return signed_; }
    bool IsInterface() const { return interface_; }

    /// True for numbers, bool, characters, enumerations and classes that call themselves one: null does not fit these.
    bool IsValueType() const { return valueType_; }

    /// See TypeKind. Null where it does not apply.
    const Type* ElementType() const { return element_; }
    const Type* KeyType() const { return key_; }

    /// What an Optional, Shared or Handle wraps; the type itself otherwise.
    const Type& Unwrapped() const;

    /// The base class, or null.
    const Type* Base() const;

    /// Whether `other` is this type, one of its bases or one of their interfaces.
    bool IsA(const Type& other) const;

    /// Whether a variable of this type can take `value` as it is.
    bool Accepts(const Value& value) const;

    /// The members in declaration order, of any access, static or not; inherited ones come first.
    const std::vector<const DataMember*>& Fields() const { return fields_; }
    const std::vector<const DataMember*>& Properties() const { return properties_; }
    const std::vector<const Method*>& Methods() const { return methods_; }

    /// Fields and properties together, in the order of their declaration.
    const std::vector<const DataMember*>& DataMembers() const { return dataMembers_; }

    /// The field or property of that name, the most derived when there are several; null when there is none.
    const DataMember* FindDataMember(std::string_view name) const;

    /// Every method of that name, inherited ones first.
    std::vector<const Method*> FindMethods(std::string_view name) const;

    const std::vector<Conversion>& Conversions() const { return conversions_; }
    const std::vector<Enumerator>& Enumerators() const { return enumerators_; }

    bool CanCreate() const { return ops_.create != nullptr; }
    bool CanCopy() const { return CanCreate() && ops_.assign != nullptr; }

    /// A new default value; null for Optional, Shared, Handle and Any. Throws MissingMemberError for a class without a
    /// default constructor.
    Value Create() const;

    /// Create, for a class derived from Object, with sole ownership.
    std::unique_ptr<Object> CreateObject() const;

    /// A shallow copy, in a new box, of a value of exactly this type. Throws NotSupportedError when it has none.
    Value Copy(const Value& value) const;

    /// For Bool, Char, Integer and Enum. A number that does not fit wraps.
    std::int64_t ToInteger(const Value& value) const;
    Value FromInteger(std::int64_t number) const;

    /// For List: copies of the items; and adding one, in place.
    std::vector<Value> Items(Instance list) const;
    void Append(Instance list, const Value& item) const;

    /// For Map: copies of the entries; and adding one, in place, which throws ArgumentError for a key already there.
    std::vector<std::pair<Value, Value>> Entries(Instance map) const;
    void Insert(Instance map, const Value& key, const Value& item) const;

    /// The address of an object of this type as a `target`, or null when it is not one.
    void* Cast(void* address, const Type& target) const;

private:
    friend class TypeBuilderBase;
    friend class Value;
    friend class Types;

    struct Parent {
        const Type* type;
        void* (*upcast)(void*);
    };

    void* Require(Instance instance, bool supported) const;

    std::string fullName_;
    std::string module_;
    TypeKind kind_ = TypeKind::Class;
    std::size_t size_ = 0;
    bool signed_ = false;
    bool interface_ = false;
    bool valueType_ = false;
    bool hasBase_ = false;  ///< Then the base is the first of `parents_`.
    const Type* element_ = nullptr;
    const Type* key_ = nullptr;
    std::vector<Parent> parents_;
    std::vector<const DataMember*> fields_;
    std::vector<const DataMember*> properties_;
    std::vector<const DataMember*> dataMembers_;
    std::vector<const Method*> methods_;
    std::vector<Conversion> conversions_;
    std::vector<Enumerator> enumerators_;
    TypeOps ops_;
};

/// The registry of all types. Safe on any thread.
class Types {
public:
    /// The type of that full name, or null. Knows every registered type and the types of their members.
    static const Type* Find(std::string_view fullName);

    /// The description of a C++ class that TypeOf has seen, or null.
    static const Type* Find(const std::type_info& info);

    /// The registered types, all of them or those of one module, ordered by full name.
    static std::vector<const Type*> All();
    static std::vector<const Type*> InModule(std::string_view module);

    /// What REGISTER_TYPE calls.
    static bool Register(const Type& type, std::string_view module);

private:
    friend class TypeBuilderBase;
    static void Add(const Type& type, const std::type_info& info);
};

}  // namespace Core
