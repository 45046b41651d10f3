#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace Core {

class Object;
class Type;
template <class T>
class TypeBuilder;

/// Watches the life of an Object without knowing its type. Ref adds the typed pointer.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object* object);

    bool IsAlive() const { return slot_ && slot_->generation.load(std::memory_order_relaxed) == generation_; }
    bool IsUnset() const { return !slot_; }
    bool IsDestroyed() const { return slot_ && !IsAlive(); }

    /// Identity: two watchers of one object stay equal after it is gone.
    bool operator==(const Lifetime&) const = default;
    std::size_t Hash() const { return std::hash<const void*>()(slot_) ^ generation_; }

    /// Throws the NullReferenceError that tells "never set" from "destroyed".
    [[noreturn]] void ThrowAbsent() const;

private:
    friend class Object;

    /// Slots are reused but never freed; each object that leaves one advances its generation.
    struct Slot {
        std::atomic<std::uint32_t> generation{1};
        Slot* nextFree = nullptr;
    };
    class SlotPool;

    Slot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// Base of whatever has an identity: it knows its run-time type, a Ref can watch it, and its event handlers lapse
/// with it. It does not matter who owns it.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    /// The description of the object's own class. That class must have been registered or passed to TypeOf.
    virtual const Type& GetType() const;

    /// The text form; by default the type's full name.
    virtual std::string ToString() const;

    static void Describe(TypeBuilder<Object>& type);

protected:
    /// Makes every Ref to this object, present or future, test false, ahead of the destructor.
    void Retire();

private:
    friend class Lifetime;
    mutable std::atomic<Lifetime::Slot*> slot_{nullptr};
};

/// A weak handle to an Object, or to an interface of one. It tests false when never set and once its target is
/// destroyed, and throws NullReferenceError when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target), target_(target) {}
    Ref(const Lifetime& life, T* target) : life_(life), target_(target) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& target) : life_(&target), target_(&target) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : life_(other.Life()), target_(other.Get()) {}

    explicit operator bool() const { return life_.IsAlive(); }
    bool IsUnset() const { return life_.IsUnset(); }
    bool IsDestroyed() const { return life_.IsDestroyed(); }
    const Lifetime& Life() const { return life_; }

    /// The target, or null when there is none.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }

    T* operator->() const {
        if (!life_.IsAlive()) life_.ThrowAbsent();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a U, or an unset Ref when it is gone or is no U.
    template <class U>
    Ref<U> As() const {
        U* other = dynamic_cast<U*>(Get());
        return other ? Ref<U>(life_, other) : Ref<U>();
    }

    /// Refs compare by identity, dead or alive, so they can be map keys. Only against null does a dead one pass.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.Life();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !life_.IsAlive(); }

private:
    Lifetime life_;
    T* target_ = nullptr;
};

}  // namespace Core

template <class T>
struct std::hash<Core::Ref<T>> {
    std::size_t operator()(const Core::Ref<T>& ref) const { return ref.Life().Hash(); }
};
