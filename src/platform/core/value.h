#pragma once

// Part of reflection.h, which is the header to include.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/object.h"

namespace Core {

template <class T>
const Type& TypeOf();

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

class Value;

/// An object of any type, borrowed: its address and its run-time type. It is what members are read from and called on.
class Instance {
public:
    /// No object, for static members.
    Instance() = default;
    Instance(const Type* type, void* address) : type_(type), address_(address) {}

    /// What the value holds.
    Instance(const Value& value);

    /// The object itself, seen as its most derived known class.
    template <class T>
    static Instance Of(T& object) {
        using Plain = std::remove_const_t<T>;
        auto* address = const_cast<Plain*>(std::addressof(object));
        Instance declared(&TypeOf<Plain>(), address);
        if constexpr (std::is_polymorphic_v<Plain>) {
            return declared.MostDerived(typeid(*address), dynamic_cast<void*>(address));
        } else {
            return declared;
        }
    }

    explicit operator bool() const { return address_ != nullptr; }

    /// Null when there is no object.
    const Type* GetType() const { return type_; }
    void* Address() const { return address_; }

    /// The address of the object as a `target`, or null when it is not one.
    void* CastTo(const Type& target) const;

private:
    Instance MostDerived(const std::type_info& info, void* address) const;

    const Type* type_ = nullptr;
    void* address_ = nullptr;
};

/// A value of any type, or none.
///
/// A plain value is copied into a box that the copies of this Value share. A shared_ptr shares its object, and a Ref or
/// a pointer to an Object watches it; in both cases the type is the object's own, not the pointer's. A null pointer, an
/// empty optional and a destroyed object all give a null Value. Literals and string views become std::string.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <class T, std::enable_if_t<!std::is_same_v<std::decay_t<T>, Value>, int> = 0>
    Value(T&& value) {  // NOLINT(bugprone-forwarding-reference-overload)
        Hold<std::decay_t<T>>(std::forward<T>(value));
    }

    /// Shares an object whose type is known only at run time.
    Value(const Type& type, std::shared_ptr<void> object) : type_(&type), data_(std::move(object)) {}

    bool IsNull() const { return !data_ || life_.IsDestroyed(); }

    /// Whether it watches an Object that someone else owns (or did, when that is destroyed).
    bool IsHandle() const { return !life_.IsUnset(); }

    /// The type of what it holds; null for a null Value.
    const Type* GetType() const { return IsNull() ? nullptr : type_; }

    /// Where the content lives, which is also its identity; null for a null Value.
    void* Address() const { return IsNull() ? nullptr : data_.get(); }

    /// The content when it is a T or derives from one, else null. No conversions: an int is not a long.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Instance(*this).CastTo(TypeOf<std::remove_const_t<T>>()));
    }
    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }

    /// Unboxes. T may also be a shared_ptr, Ref, Object pointer or optional of the content, which take null too.
    /// Throws InvalidCastError for anything else.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
            using Target = typename T::element_type;
            if (IsNull()) return nullptr;
            return T(Owner(), &Require<Target>());
        } else if constexpr (kIsInstanceOf<T, Ref>) {
            using Target = std::remove_pointer_t<decltype(T().Get())>;
            if (IsNull()) return T(life_, nullptr);
            return T(Lifetime(&Require<Object>()), &Require<Target>());
        } else if constexpr (kIsObjectPointer<T>) {
            return IsNull() ? nullptr : &Require<std::remove_pointer_t<T>>();
        } else if constexpr (kIsInstanceOf<T, std::optional>) {
            return IsNull() ? T() : T(As<typename T::value_type>());
        } else {
            return Require<T>();
        }
    }

    /// As, but null gives a default T where there is one.
    template <class T>
    T AsOrDefault() const {
        if constexpr (std::is_default_constructible_v<T>) {
            if (IsNull()) return T();
        }
        return As<T>();
    }

    /// By the type's own equality where it has one, else by identity. Null equals null, and types must match.
    bool operator==(const Value& other) const;
    std::size_t Hash() const;

private:
    template <class T>
    static constexpr bool kIsObjectPointer = std::is_pointer_v<T> && std::is_convertible_v<T, const Object*>;

    template <class T, class Source>
    void Hold(Source&& value) {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            if (const char* text = value) Hold<std::string>(text);
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            Hold<std::string>(value);
        } else if constexpr (kIsInstanceOf<T, std::optional>) {
            if (value) *this = Value(*value);
        } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
            if (value) Point(Instance::Of(*value), std::const_pointer_cast<void>(std::shared_ptr<const void>(value)));
        } else if constexpr (kIsInstanceOf<T, Ref>) {
            life_ = value.Life();
            if (value) Point(Instance::Of(*value), nullptr);
        } else if constexpr (kIsObjectPointer<T>) {
            life_ = Lifetime(value);
            if (value) Point(Instance::Of(*value), nullptr);
        } else {
            type_ = &TypeOf<T>();
            data_ = std::make_shared<T>(std::forward<Source>(value));
        }
    }

    template <class T>
    T& Require() const {
        return *static_cast<T*>(Require(TypeOf<std::remove_const_t<T>>()));
    }
    void* Require(const Type& target) const;
    void Point(Instance target, const std::shared_ptr<void>& owner);
    const std::shared_ptr<void>& Owner() const;

    const Type* type_ = nullptr;
    std::shared_ptr<void> data_;  ///< Owns nothing when this is a handle.
    Lifetime life_;
};

inline Instance::Instance(const Value& value) : type_(value.GetType()), address_(value.Address()) {}

}  // namespace Core

template <>
struct std::hash<Core::Value> {
    std::size_t operator()(const Core::Value& value) const { return value.Hash(); }
};
