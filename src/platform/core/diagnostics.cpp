/*
 * Passes errors that nobody caught to the log and to subscribed handlers, and turns symbols into
 * readable names. Errors arrive through Unhandled::Report, either directly or from the terminate
 * handler that Subscribe installs.
 */
#include "platform/core/diagnostics.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include "platform/core/event.h"
#include "platform/core/log.h"

namespace Core {
namespace {

// Never destroyed: workers may still report while the process exits.
Event<const std::exception_ptr&, std::string_view>& Reported() {
    static auto& event = *new Event<const std::exception_ptr&, std::string_view>;
    return event;
}

[[noreturn]] void ReportAndAbort() {
    // There is no current exception when std::terminate was called for another reason; then the
    // process just aborts.
    if (const std::exception_ptr error = std::current_exception()) Unhandled::Report(error);
    std::abort();
}

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence std::free. It returns null for a name
    // it can't read, and the raw symbol is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

}  // namespace

void Unhandled::Subscribe(std::function<void(const std::exception_ptr&, std::string_view)> handler) {
    Reported().Add(std::move(handler));
    std::set_terminate(ReportAndAbort);
}

void Unhandled::Report(const std::exception_ptr& error, std::string_view origin) {
    // Logged first, so the record exists even if a handler throws.
    Log::Exception(error, origin);
    try {
        Reported().Raise(error, origin);
    } catch (...) {
        // Only logged: reporting it would call the same handlers again.
        Log::Exception(std::current_exception(), "a handler of unhandled errors");
    }
}

std::string ErrorKind(const std::exception& error) {
    return Demangle(typeid(error).name());
}

std::string CallerName(const void* returnAddress) {
    std::array<void*, 16> frames{};
    const auto end = frames.begin() + backtrace(frames.data(), frames.size());
    // Frames run from the innermost outwards, so the entry after the match lies in the caller.
    // Fewer than two entries left means no match among the 16 frames or no caller, and the name is
    // empty.
    const auto callee = std::find(frames.begin(), end, returnAddress);
    if (end - callee < 2) return {};

    // A return address may lie just past the end of its function; the byte before it belongs to the call.
    const void* call = static_cast<const char*>(callee[1]) - 1;
    Dl_info symbol{};
    return dladdr(call, &symbol) && symbol.dli_sname ? Demangle(symbol.dli_sname) : fmt::format("{}", call);
}

}  // namespace Core
