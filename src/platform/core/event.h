#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace Core {

/// Something to call when an Event is raised, and the token by which to remove it again.
///
/// Handlers made from the same (object, method) pair or the same plain function are equal. One made from a lambda
/// equals only its copies. A handler with an object lapses when that object is destroyed.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class F, std::enable_if_t<!std::is_same_v<F, Handler> && std::is_invocable_v<F&, Args...>, int> = 0>
    Handler(F function) {
        if constexpr (std::is_pointer_v<F>) SetKey(function);
        Function wrapped = std::move(function);
        if (wrapped) function_ = std::make_shared<const Function>(std::move(wrapped));
    }

    /// `function` is a method of `owner`, or a lambda that must not outlive it. `owner` derives from Object.
    template <class C, class F>
    Handler(C* owner, F function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            SetKey(function);
            function_ = std::make_shared<const Function>(
                [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
        } else {
            function_ = std::make_shared<const Function>(std::move(function));
        }
    }

    /// False when empty or lapsed.
    explicit operator bool() const { return function_ && !owner_.IsDestroyed(); }

    /// Calls it, unless it is empty or has lapsed.
    void operator()(Args... args) const {
        if (!*this) return;
        auto keep = function_;  // The call may overwrite this very handler.
        (*keep)(std::forward<Args>(args)...);
    }

    bool operator==(const Handler& other) const {
        return key_ == Key{} ? function_ == other.function_ : key_ == other.key_ && owner_ == other.owner_;
    }

private:
    using Function = std::function<void(Args...)>;
    using Key = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    void SetKey(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof key_);
        std::memcpy(key_.data(), &pointer, sizeof pointer);
    }

    std::shared_ptr<const Function> function_;
    Lifetime owner_;
    Key key_{};
};

/// Guards the handler lists of all events while it lives. It is held only to read or swap a list, never in a call.
class EventLock {
public:
    EventLock();
    ~EventLock();
    EventLock(const EventLock&) = delete;
    EventLock& operator=(const EventLock&) = delete;
};

/// A multicast event. Raising walks a snapshot, so a handler may add or remove handlers, or destroy the event.
/// An exception from a handler ends the walk and reaches the caller. Safe on any thread.
template <class... Args>
class Event {
public:
    using Handler = Core::Handler<Args...>;

    Event() = default;
    Event(const Event& other) : handlers_(other.Snapshot()) {}
    Event& operator=(const Event& other) {
        if (this != &other) Replace(other.Snapshot());
        return *this;
    }

    /// Appends the handler, also when an equal one is there, and returns it for Remove. An empty one is ignored.
    Handler Add(Handler handler) {
        if (handler) Edit([&](List& list) { list.push_back(handler); });
        return handler;
    }
    template <class C, class F>
    Handler Add(C* owner, F function) {
        return Add(Handler(owner, std::move(function)));
    }

    /// Removes the most recently added equal handler, and tells whether there was one.
    bool Remove(const Handler& handler) {
        bool found = false;
        Edit([&](List& list) {
            for (auto at = list.end(); at != list.begin();) {
                if (!(*--at == handler)) continue;
                list.erase(at);
                found = true;
                return;
            }
        });
        return found;
    }
    template <class C, class Method>
    bool Remove(C* owner, Method method) {
        return Remove(Handler(owner, method));
    }

    void Clear() { Replace(nullptr); }

    /// The number of handlers that have not lapsed.
    std::size_t Count() const {
        std::size_t count = 0;
        if (auto list = Snapshot()) {
            for (const Handler& handler : *list) count += handler ? 1 : 0;
        }
        return count;
    }
    bool IsEmpty() const { return Count() == 0; }

    /// Calls the handlers in the order in which they were added.
    void Raise(Args... args) const {
        if (auto list = Snapshot()) {
            for (const Handler& handler : *list) handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Snapshot() const {
        EventLock lock;
        return handlers_;
    }

    // In both, the old list dies after the lock is released: its lambdas may own events of their own.
    void Replace(std::shared_ptr<const List> list) {
        EventLock lock;
        handlers_.swap(list);
    }

    template <class Change>
    void Edit(Change change) {
        std::shared_ptr<const List> old;
        EventLock lock;
        List list = handlers_ ? *handlers_ : List();
        std::erase_if(list, [](const Handler& handler) { return !handler; });
        change(list);
        old = std::exchange(handlers_, std::make_shared<const List>(std::move(list)));
    }

    std::shared_ptr<const List> handlers_;
};

}  // namespace Core
