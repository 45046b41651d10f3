#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/reflection.h"

namespace Vek::Event {

/// A handler of any number of parameters, called with boxed arguments. It compares as the handler does.
class SignalListener {
public:
    /// An absent listener.
    SignalListener() = default;

    template <class... Args>
    explicit SignalListener(const Core::Handler<Args...>& handler)
        : handler_(handler), arity_(sizeof...(Args)), call_(&Unbox<Args...>) {}

    /// Does nothing when absent. Throws ArgumentError for a wrong number of arguments, and InvalidCastError for one of
    /// a wrong type.
    void operator()(std::span<const Core::Value> args) const;

    bool operator==(const SignalListener& other) const { return handler_ == other.handler_; }

private:
    template <class... Args>
    static void Unbox(const Core::Value& handler, [[maybe_unused]] std::span<const Core::Value> args) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            handler.As<Core::Handler<Args...>>()(args[I].template AsOrDefault<std::remove_cvref_t<Args>>()...);
        }(std::index_sequence_for<Args...>());
    }

    Core::Value handler_;
    std::size_t arity_ = 0;
    void (*call_)(const Core::Value&, std::span<const Core::Value>) = nullptr;
};

/// The listener list that all signals share. Duplicates are allowed. One thread at a time.
class SignalBase {
public:
    virtual ~SignalBase() = default;
    virtual void Clear();

protected:
    SignalBase() = default;

    virtual void AddListener(const SignalListener& listener);

    /// Removes the first equal listener, if there is one.
    virtual void RemoveListener(const SignalListener& listener);

    /// Calls the listeners in order. Throws InvalidOperationError as soon as one of them has changed the list.
    virtual void Dispatch(std::span<const Core::Value> args);

    static void Invoke(const SignalListener& listener, std::span<const Core::Value> args) { listener(args); }

    std::vector<SignalListener> handlers;

private:
    std::size_t version_ = 0;
};

/// A typed notification that its owner raises directly, without the bus. The arguments must be copyable.
template <class... Args>
class SignalOf : public SignalBase {
public:
    using Handler = Core::Handler<Args...>;

    /// Not from inside a listener of the same signal, which ends that dispatch with InvalidOperationError.
    void AddListener(const Handler& listener) { AddListener(SignalListener(listener)); }
    void RemoveListener(const Handler& listener) { RemoveListener(SignalListener(listener)); }

    /// Removes the listeners and empties `handler`.
    void Clear() override {
        SignalBase::Clear();
        handler.Clear();
    }

    /// Calls the listeners, then raises `handler`. An exception ends it and reaches the caller.
    void Dispatch(Args... args) {
        const std::array<Core::Value, sizeof...(Args)> boxed{Core::Value(args)...};
        Dispatch(std::span<const Core::Value>(boxed));
        handler.Raise(args...);
    }

    Core::Event<Args...> handler;

protected:
    using SignalBase::AddListener;
    using SignalBase::Dispatch;
    using SignalBase::RemoveListener;
};

using Signal = SignalOf<>;

}  // namespace Vek::Event
