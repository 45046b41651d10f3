/*
 * Stores log entries through a listener and hands them out by level. One mutex guards the list, so
 * lines may arrive from other threads during a read.
 */
#include "support/log_capture.h"

namespace Testing {

LogCapture::LogCapture()
    : listener_([this](const Core::LogEntry& entry) {
          std::scoped_lock lock(mutex_);
          entries_.push_back(entry);
      }) {}

std::vector<std::string> LogCapture::Messages(Core::LogLevel level) const {
    std::scoped_lock lock(mutex_);
    std::vector<std::string> messages;
    for (const Core::LogEntry& entry : entries_) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

std::vector<std::string> LogCapture::TakeErrors() {
    std::scoped_lock lock(mutex_);
    std::vector<std::string> errors;
    // The predicate collects as it removes, so a second call returns only newer errors, while
    // milder lines stay for Messages.
    std::erase_if(entries_, [&](const Core::LogEntry& entry) {
        if (entry.level < Core::LogLevel::Error) return false;
        errors.push_back(entry.origin.empty() ? entry.message : entry.message + " (at " + entry.origin + ")");
        return true;
    });
    return errors;
}

}  // namespace Testing
