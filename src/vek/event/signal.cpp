/*
 * Holds the part of a signal that does not depend on its argument types: the listener list and the
 * calls with boxed arguments. Adding, removing and clearing raise version_, which Dispatch
 * compares after each call to notice a changed list.
 */
#include "vek/event/signal.h"

#include <algorithm>

#include <fmt/core.h>

namespace Vek::Event {

void SignalListener::operator()(std::span<const Core::Value> args) const {
    if (!call_) return;
    // Checked before the call, because Unbox indexes the arguments without looking at their
    // number.
    if (args.size() != arity_) {
        throw Core::ArgumentError(fmt::format("The listener takes {} arguments, not {}", arity_, args.size()));
    }
    call_(handler_, args);
}

void SignalBase::Clear() {
    handlers.clear();
    ++version_;
}

void SignalBase::AddListener(const SignalListener& listener) {
    handlers.push_back(listener);
    ++version_;
}

void SignalBase::RemoveListener(const SignalListener& listener) {
    const auto found = std::ranges::find(handlers, listener);
    // Nothing has changed, so version_ stays as it is and a running dispatch goes on.
    if (found == handlers.end()) return;
    handlers.erase(found);
    ++version_;
}

void SignalBase::Dispatch(std::span<const Core::Value> args) {
    const std::size_t version = version_;
    for (std::size_t index = 0; index < handlers.size(); ++index) {
        const SignalListener listener = handlers[index];  // A copy, since it may remove itself.
        Invoke(listener, args);
        if (version != version_) throw Core::InvalidOperationError("A signal's listeners changed during its dispatch");
    }
}

}  // namespace Vek::Event
