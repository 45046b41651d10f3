#pragma once

/// Run-time descriptions of types. One registry serves scene files, cloning, messages, saved models and JSON.
///
/// A class describes itself in a public static function, and its .cpp file registers it:
///
///     void Door::Describe(Core::TypeBuilder<Door>& type) {
///         type.Name("Game.Door").Base<Engine::Behaviour>();
///         type.Field("speed", &Door::speed);
///         type.Field("key", &Door::key_).Private().Mark(Core::Transient{});
///         type.Property("IsOpen", &Door::IsOpen, &Door::SetOpen);
///         type.Method("Knock", &Door::Knock, {"times"});
///     }
///     REGISTER_TYPE(Door);
///
/// An enumeration uses a free `void Describe(Core::TypeBuilder<E>& type)`, declared in the header right beside it.
/// A type without a description can still be boxed; it just has no members and no stable name.

#include <cstring>
#include <functional>
#include <initializer_list>
#include <new>

#include "platform/core/error.h"
#include "platform/core/type.h"
#include "platform/core/value.h"

/// Makes a described type known by name from start-up, as part of the module that this file is compiled into.
#define REGISTER_TYPE(...)                                                       \
    [[maybe_unused]] static const bool CORE_JOIN(kTypeRegistered, __COUNTER__) = \
        ::Core::Types::Register(::Core::TypeOf<__VA_ARGS__>(), REFLECTION_MODULE)
#define CORE_JOIN(a, b) CORE_JOIN_EXPANDED(a, b)
#define CORE_JOIN_EXPANDED(a, b) a##b

namespace Core {

/// Marks a type that the binary serialiser may write and rebuild.
struct Serializable {};

/// Marks a field or property that holds run-time state, or a second view of other members: it is not cloned and not
/// serialised. An asset file may still set it.
struct Transient {};

/// The part of TypeBuilder that does not depend on the type.
class TypeBuilderBase {
protected:
    TypeBuilderBase(TypeKind kind, std::size_t size, bool isSigned, std::string_view signature);

    TypeOps& Ops() { return type_->ops_; }
    void SetName(std::string fullName);
    void SetElement(const Type& element, const Type* key = nullptr);
    void SetValueType() { type_->valueType_ = true; }
    void SetInterface() { type_->interface_ = true; }
    void SetAccess(Access access) { latest_->access_ = access; }
    void AddMarker(Value marker) { latest_->markers_.push_back(std::move(marker)); }
    void AddParameterMarker(std::size_t index, Value marker);
    void AddParent(const Type& parent, void* (*upcast)(void*), bool isBase);
    void AddData(std::string_view name, LazyType type, bool isField, bool isStatic, const Thunk& get, const Thunk& set);
    void AddMethod(std::string_view name, bool isStatic, const Thunk& call, const std::type_info& result,
                   std::initializer_list<LazyType> types, std::initializer_list<std::string_view> names);
    void AddConversion(LazyType from, const Thunk& thunk) { type_->conversions_.push_back({from, thunk}); }
    void AddEnumerator(std::string_view name, std::int64_t number);
    const Type& Finish(const std::type_info& info);

private:
    void Declare(Member& member, std::string_view name, bool isStatic);

    Type* type_;
    Declaration* latest_;
    Method* latestMethod_ = nullptr;
};

namespace Detail {

template <class... T>
struct TypeList {};

/// The parameters of a function or method, without the object.
template <class R, class... A>
TypeList<A...> ParametersOf(R (*)(A...));
template <class R, class C, class... A>
TypeList<A...> ParametersOf(R (C::*)(A...));
template <class R, class C, class... A>
TypeList<A...> ParametersOf(R (C::*)(A...) const);

/// The result of a function or method.
template <class R, class... A>
std::type_identity<R> ResultOf(R (*)(A...));
template <class R, class C, class... A>
std::type_identity<R> ResultOf(R (C::*)(A...));
template <class R, class C, class... A>
std::type_identity<R> ResultOf(R (C::*)(A...) const);

/// The class whose Describe a subclass inherits.
template <class B>
B* DescribedBy(void (*)(TypeBuilder<B>&));

/// The type under which a member or parameter declared as T is described.
template <class T, class Plain = std::remove_cvref_t<T>>
using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
constexpr TypeKind KindOf() {
    if (std::is_same_v<T, bool>) return TypeKind::Bool;
    if (std::is_same_v<T, char16_t>) return TypeKind::Char;
    if (std::is_integral_v<T>) return TypeKind::Integer;
    if (std::is_floating_point_v<T>) return TypeKind::Float;
    if (std::is_same_v<T, std::string>) return TypeKind::String;
    if (std::is_enum_v<T>) return TypeKind::Enum;
    if (kIsInstanceOf<T, std::vector>) return TypeKind::List;
    if (MapLike<T>) return TypeKind::Map;
    if (kIsInstanceOf<T, std::optional>) return TypeKind::Optional;
    if (kIsInstanceOf<T, std::shared_ptr>) return TypeKind::Shared;
    if (kIsInstanceOf<T, Ref>) return TypeKind::Handle;
    return std::is_same_v<T, Value> ? TypeKind::Any : TypeKind::Class;
}

template <class F>
Thunk MakeThunk(F function, decltype(Thunk::call) call) {
    static_assert(sizeof(F) <= sizeof(Thunk::state) && std::is_trivially_copyable_v<F>, "The lambda must not capture");
    Thunk thunk{call};
    new (thunk.state) F(function);
    return thunk;
}

template <class F, class... A>
Value CallAndBox(const F& function, A&&... arguments) {
    if constexpr (std::is_void_v<std::invoke_result_t<const F&, A...>>) {
        std::invoke(function, std::forward<A>(arguments)...);
        return {};
    } else {
        return Value(std::invoke(function, std::forward<A>(arguments)...));
    }
}

/// Calls an F with unboxed arguments, and first the object as a Self unless that is void.
template <class Self, class F, class... A>
Value Call(const void* state, [[maybe_unused]] void* self, [[maybe_unused]] std::span<const Value> arguments) {
    const F& function = *static_cast<const F*>(state);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Self>) {
            return CallAndBox(function, arguments[I].template AsOrDefault<Stored<A>>()...);
        } else {
            return CallAndBox(function, *static_cast<Self*>(self), arguments[I].template AsOrDefault<Stored<A>>()...);
        }
    }(std::index_sequence_for<A...>());
}

template <class Self, class... A, class F>
Thunk Bind(F function) {
    if constexpr (std::is_null_pointer_v<F>) {
        return {};
    } else {
        return MakeThunk(function, &Call<Self, F, A...>);
    }
}

template <class Self, class F, class Pointer>
Thunk BindField(Pointer field, bool write) {
    static constexpr auto kPlace = [](const void* state, [[maybe_unused]] void* self) -> F& {
        const Pointer& pointer = *static_cast<const Pointer*>(state);
        if constexpr (std::is_void_v<Self>) {
            return *pointer;
        } else {
            return static_cast<Self*>(self)->*pointer;
        }
    };
    if (!write) {
        return MakeThunk(field, [](const void* state, void* self, std::span<const Value>) {
            return Value(static_cast<const F&>(kPlace(state, self)));
        });
    }
    if constexpr (std::is_const_v<F>) {
        return {};
    } else {
        return MakeThunk(field, [](const void* state, void* self, std::span<const Value> arguments) {
            kPlace(state, self) = arguments[0].AsOrDefault<F>();
            return Value();
        });
    }
}

}  // namespace Detail

/// What a Describe function fills in. Private, Protected and Mark apply to the member added last, or to the type itself
/// before the first member. Accessors may be methods or capture-free lambdas that take the object first.
template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    /// The stable full name, with dots: "Tarn.Pool.Pool". Files store it, so it must not follow a refactoring.
    TypeBuilder& Name(std::string fullName) { return SetName(std::move(fullName)), *this; }

    /// The base class. Comes before the members.
    template <class B>
    TypeBuilder& Base() {
        return AddParent(TypeOf<B>(), &Upcast<B>, true), *this;
    }
    template <class I>
    TypeBuilder& Implements() {
        return AddParent(TypeOf<I>(), &Upcast<I>, false), *this;
    }
    TypeBuilder& Interface() { return SetInterface(), *this; }
    TypeBuilder& ValueType() { return SetValueType(), *this; }

    /// For a class whose default constructor is not public: `type.Factory([]() -> void* { return new Door; })`.
    TypeBuilder& Factory(void* (*create)()) { return Ops().create = create, *this; }

    /// A field of a copyable type. A const one is read-only.
    template <class F, class C>
    TypeBuilder& Field(std::string_view name, F C::*field) {
        AddData(name, &TypeOf<std::remove_const_t<F>>, true, false, Detail::BindField<T, F>(field, false),
                Detail::BindField<T, F>(field, true));
        return *this;
    }
    /// A field of the class rather than of an object. A const one is a constant, which can only be read.
    template <class F>
    TypeBuilder& StaticField(std::string_view name, F* field) {
        AddData(name, &TypeOf<std::remove_const_t<F>>, true, true, Detail::BindField<void, F>(field, false),
                Detail::BindField<void, F>(field, true));
        return *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Getter get, Setter set = nullptr) {
        using P = Detail::Stored<std::invoke_result_t<Getter, T&>>;
        return AddData(name, &TypeOf<P>, false, false, Detail::Bind<T>(get), Detail::Bind<T, P>(set)), *this;
    }
    template <class P, class Setter>
    TypeBuilder& WriteOnlyProperty(std::string_view name, Setter set) {
        return AddData(name, &TypeOf<P>, false, false, {}, Detail::Bind<T, P>(set)), *this;
    }

    /// A property of the class rather than of an object: plain functions or capture-free lambdas without the object.
    /// Without a setter it is read-only, and writing it throws InvalidOperationError as for any read-only property.
    /// Scene files, clones and saved models leave it alone, since they hold what belongs to each object; JSON writes
    /// and reads it with the class's other public members.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& StaticProperty(std::string_view name, Getter get, Setter set = nullptr) {
        using P = Detail::Stored<std::invoke_result_t<Getter>>;
        return AddData(name, &TypeOf<P>, false, true, Detail::Bind<void>(get), Detail::Bind<void, P>(set)), *this;
    }

    /// A method, or a static one when given a plain function pointer. Parameters and result must be copyable.
    template <class F>
    TypeBuilder& Method(std::string_view name, F method, std::initializer_list<std::string_view> parameterNames = {}) {
        using Self = std::conditional_t<std::is_member_function_pointer_v<F>, T, void>;
        using Result = Detail::Stored<typename decltype(Detail::ResultOf(method))::type>;
        [&]<class... A>(Detail::TypeList<A...>) {
            AddMethod(name, std::is_void_v<Self>, Detail::Bind<Self, A...>(method), typeid(Result),
                      {&TypeOf<Detail::Stored<A>>...}, parameterNames);
        }(decltype(Detail::ParametersOf(method))());
        return *this;
    }

    /// An implicit conversion from a From to a T (or to a shared_ptr of one). The JSON mapper uses these, and they are
    /// the short forms of asset files: from std::string, a colour can be written as "#ff8000".
    template <class From, class F>
    TypeBuilder& ConvertsFrom(F convert) {
        return AddConversion(&TypeOf<From>, Detail::Bind<void, From>(convert)), *this;
    }

    /// The names of an enumeration's values, in order.
    template <class E = T>
    TypeBuilder& Enumerators(std::initializer_list<std::pair<std::string_view, std::type_identity_t<E>>> values) {
        for (const auto& [name, value] : values) AddEnumerator(name, static_cast<std::int64_t>(value));
        return *this;
    }

    TypeBuilder& Private() { return SetAccess(Access::Private), *this; }
    TypeBuilder& Protected() { return SetAccess(Access::Protected), *this; }
    TypeBuilder& Mark(Value marker) { return AddMarker(std::move(marker)), *this; }
    TypeBuilder& MarkParameter(std::size_t index, Value marker) {
        return AddParameterMarker(index, std::move(marker)), *this;
    }

private:
    friend const Type& TypeOf<T>();
    static constexpr TypeKind kKind = Detail::KindOf<T>();

    TypeBuilder() : TypeBuilderBase(kKind, sizeof(T), std::is_signed_v<T>, __PRETTY_FUNCTION__) {}

    template <class B>
    static void* Upcast(void* self) {
        return static_cast<B*>(static_cast<T*>(self));
    }
    static const T& At(const void* address) { return *static_cast<const T*>(address); }

    const Type& Build() {
        AddLifeOps();
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) AddIntegerOps();
        if constexpr (kKind <= TypeKind::Class) {
            AddComparisonOps();
            AddOwnDescription();
        } else {
            AddContainerOps();
        }
        return Finish(typeid(T));
    }

    void AddLifeOps() {
        if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>) {
            Ops().destroy = [](void* self) { std::destroy_at(static_cast<T*>(self)), ::operator delete(self); };
            if constexpr (std::is_default_constructible_v<T>) Ops().create = []() -> void* { return new T(); };
            // Only what holds by value is ever copied, and asking more would instantiate every copy operation.
            if constexpr (std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>) {
                Ops().assign = [](void* target, const void* source) { *static_cast<T*>(target) = At(source); };
            }
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            Ops().toObject = [](void* self) -> Object* { return static_cast<T*>(self); };
        }
        if constexpr (std::is_polymorphic_v<T>) {
            Ops().fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        }
    }

    void AddIntegerOps() {
        Ops().toInteger = [](const void* self) { return static_cast<std::int64_t>(At(self)); };
        Ops().fromInteger = [](std::int64_t number) { return Value(static_cast<T>(number)); };
        if constexpr (std::is_enum_v<T>) SetElement(TypeOf<std::underlying_type_t<T>>());
    }

    void AddComparisonOps() {
        // A pair offers == whether or not its parts do.
        if constexpr (!kIsInstanceOf<T, std::pair> && requires(const T& a) { bool(a == a); }) {
            Ops().equals = [](const void* a, const void* b) { return bool(At(a) == At(b)); };
            if constexpr (std::is_default_constructible_v<std::hash<T>>) {
                Ops().hash = [](const void* self) { return std::hash<T>()(At(self)); };
            }
        }
    }

    void AddOwnDescription() {
        // A base class can add to the description of each of its subclasses.
        if constexpr (requires { T::template DescribeSubclass<T>(*this); }) T::template DescribeSubclass<T>(*this);

        if constexpr (requires { T::Describe(*this); }) {
            T::Describe(*this);
        } else if constexpr (requires { Describe(*this); }) {
            Describe(*this);
        } else if constexpr (requires { Detail::DescribedBy(&T::Describe); }) {
            Base<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();
        }
    }

    void AddContainerOps() {
        using Entries = std::vector<std::pair<Value, Value>>;
        if constexpr (kKind == TypeKind::List) {
            using Item = typename T::value_type;
            SetElement(TypeOf<Item>());
            Ops().read = [](const void* self, Entries& entries) {
                for (const auto& item : At(self)) entries.emplace_back(Value(), Value(item));
            };
            Ops().insert = [](void* self, const Value&, const Value& item) {
                static_cast<T*>(self)->push_back(item.AsOrDefault<Item>());
            };
        } else if constexpr (kKind == TypeKind::Map) {
            using Key = typename T::key_type;
            using Item = typename T::mapped_type;
            SetElement(TypeOf<Item>(), &TypeOf<Key>());
            Ops().read = [](const void* self, Entries& entries) {
                for (const auto& [key, item] : At(self)) entries.emplace_back(Value(key), Value(item));
            };
            Ops().insert = [](void* self, const Value& key, const Value& item) {
                if (!static_cast<T*>(self)->try_emplace(key.As<Key>(), item.AsOrDefault<Item>()).second) {
                    throw ArgumentError("An entry with the same key is already in the map");
                }
            };
        } else if constexpr (kKind != TypeKind::Any) {
            SetElement(TypeOf<std::remove_cvref_t<decltype(*std::declval<T&>())>>());
        }
    }
};

/// The description of T, built on first use. T must be complete, and so must what a Ref or shared_ptr T points to.
template <class T>
const Type& TypeOf() {
    static const Type& type = TypeBuilder<T>().Build();
    return type;
}

}  // namespace Core
