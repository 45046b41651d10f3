#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace Testing {

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture();

    /// The messages of one level so far.
    std::vector<std::string> Messages(Core::LogLevel level) const;

    /// Removes and returns the lines of error level or worse, each as its message and then " (at origin)", if any.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex mutex_;
    std::vector<Core::LogEntry> entries_;
    Core::LogListener listener_;
};

}  // namespace Testing
