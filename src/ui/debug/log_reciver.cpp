/*
 * Passes the main thread's log entries on to one event per level, through a single shared
 * listener.
 */
#include "ui/debug/log_reciver.h"

#include <map>

#include "platform/core/dispatcher.h"
#include "platform/core/log.h"

namespace LogReciver {
namespace {

// The first call sets up both statics. `events` is declared before the listener, so it is
// destroyed after it.
LogEvent& EventOf(Core::LogLevel level) {
    static std::map<Core::LogLevel, LogEvent> events;
    static const Core::LogListener listener([](const Core::LogEntry& entry) {
        if (Core::Dispatcher::IsMainThread()) events[entry.level].Raise(entry.message, entry.origin);
    });
    return events[level];
}

}  // namespace

LogEvent& OnLog() {
    return EventOf(Core::LogLevel::Info);
}

LogEvent& OnLogError() {
    return EventOf(Core::LogLevel::Error);
}

LogEvent& OnLogWarning() {
    return EventOf(Core::LogLevel::Warning);
}

LogEvent& OnLogException() {
    return EventOf(Core::LogLevel::Exception);
}

}  // namespace LogReciver
