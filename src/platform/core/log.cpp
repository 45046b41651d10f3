/*
 * Prints log entries to a C stream as single lines and passes them on to the registered listeners.
 * All functions share one state behind one mutex, which Write holds from printing to the last
 * callback. Listeners are kept as pointers to their own callback members, from construction until
 * destruction.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "platform/core/error.h"

namespace Core {
namespace {

using Callback = std::function<void(const LogEntry&)>;

struct LogState {
    // Recursive, since a callback runs under the lock and may log or create and destroy listeners
    // on the same thread; a plain mutex would deadlock there.
    std::recursive_mutex mutex;
    std::vector<const Callback*> callbacks;
    bool delivering = false;
    bool printing = true;
    std::FILE* stream = stdout;
};

// Never destroyed: static destructors and late workers may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

void Print(std::FILE* stream, std::string_view label, std::string_view message, std::string_view origin) {
    std::string line = fmt::format("[{}] {}", label, message);
    if (!origin.empty()) line += fmt::format(" (at {})", origin);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    std::scoped_lock lock(State().mutex);
    State().callbacks.push_back(&callback_);
}

LogListener::~LogListener() {
    std::scoped_lock lock(State().mutex);
    std::erase(State().callbacks, &callback_);
}

void Log::Write(const LogEntry& entry) {
    static constexpr std::array kLabels{"info", "warning", "error", "assert", "exception"};
    LogState& state = State();
    std::scoped_lock lock(state.mutex);
    if (state.printing)
        Print(state.stream, kLabels.at(static_cast<std::size_t>(entry.level)), entry.message, entry.origin);
    // Other threads wait at the mutex, so this is true only for a line written from inside a
    // callback. Stopping here keeps a listener that logs from calling itself without end.
    if (state.delivering) return;

    state.delivering = true;
    // Loops over a copy, because a callback may change the list. One removed meanwhile is skipped
    // by the check below, as its pointer dangles; one added meanwhile starts with the next line.
    for (const Callback* callback : std::vector(state.callbacks)) {
        if (std::ranges::find(state.callbacks, callback) == state.callbacks.end()) continue;
        try {
            (*callback)(entry);
        } catch (...) {
            Print(state.stream, "exception", ErrorText(std::current_exception()), "a log listener");
        }
    }
    state.delivering = false;
}

void Log::Info(std::string_view message) {
    Write({LogLevel::Info, std::string(message)});
}

void Log::Warning(std::string_view message) {
    Write({LogLevel::Warning, std::string(message)});
}

void Log::Error(std::string_view message) {
    Write({LogLevel::Error, std::string(message)});
}

void Log::Exception(const std::exception_ptr& error, std::string_view origin) {
    Write({LogLevel::Exception, ErrorText(error), std::string(origin)});
}

void Log::Exception(const std::exception& error, std::string_view origin) {
    Write({LogLevel::Exception, ErrorText(error), std::string(origin)});
}

void Log::SetPrinting(bool printing) {
    std::scoped_lock lock(State().mutex);
    State().printing = printing;
}

void Log::PrintToStandardError(bool toStandardError) {
    std::scoped_lock lock(State().mutex);
    State().stream = toStandardError ? stderr : stdout;
}

}  // namespace Core
